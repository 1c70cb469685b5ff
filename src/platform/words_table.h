// The words of every utterance, written once. They are the content's language, Hungarian,
// whatever the locale; braces are filled in by fill_words.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace words_table {
inline constexpr const char* main_menu = "Főmenü.";
inline constexpr const char* info_menu = "Információk.";
inline constexpr const char* menu_row = "{title}, {k}/{n}";
inline constexpr const char* page = "{title}. {p}. oldal, összesen {n}.";
inline constexpr const char* picture = "{n}. kép";
inline constexpr const char* drawing = "rajz";
inline constexpr const char* help = "Súgó.";
inline constexpr const char* saved = "Mentve: {file}";
inline constexpr const char* not_saved = "Nem sikerült menteni: {reason}";
inline constexpr const char* screenshot = "Képernyőkép: {file}";
inline constexpr const char* reading_on = "Felolvasás be";
inline constexpr const char* reading_off = "Felolvasás ki";
inline constexpr const char* no_voice = "Nincs magyar hang; a szöveg így is olvasható.";
} // namespace words_table

struct word_field {
    std::string_view name, value;
};

// The template with each {name} replaced by its value; braces of no given name stay.
std::string fill_words(std::string_view form, std::initializer_list<word_field> fields);
