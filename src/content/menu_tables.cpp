#include "content/menu_tables.h"

// Titles are bytes of the code page: \x8F Á, \xA0 á, \xA2 ó, \x82 é, \x96 ű, \x93 ő,
// \xA3 ú, \x94 ö, \x95 Ó, \x90 É; \xEE marks a row that cannot be chosen, \xEF ends the list.
namespace {

const char* const article_titles[12] = {
    "TAVERO INFORM\x8F"
    "CI\x95K",
    "\xEE",
    "Bevezet\x82s",
    "F\x96zfavessz\x93, nevel\x82si m\xA2"
    "dszer",
    "\"Tud\xA2sok\" \x82s tan\xA1t\xA0sok",
    "Tan\xA1t\xA2k \x82s di\xA0kok",
    "Tud\xA2sok a katedr\xA0n",
    "S\xA0rospataki anekdot\xA0k",
    "A huszadik sz\xA0zad",
    "Z\xA0r\xA2sz\xA2",
    "Felhaszn\xA0lt irodalom",
    "Jegyzetek\xEF",
};
const uint32_t article_lengths[12] = {0,     0,     16408, 19433, 25886, 23258,
                                      33356, 11461, 13124, 3524,  1582,  7108};
const uint32_t article_offsets[12] = {0,      0,      69271,  85678,  105112, 130998,
                                      154255, 187612, 199072, 212196, 215720, 217302};

const char* const info_titles[9] = {
    "\xEETAVERO INFORM\x8F"
    "CI\x95K",
    "\xEE",
    "Bek\x94sz\x94nt\x93",
    "El\x93sz\xA2 sz\xA0munkhoz",
    "Felh\xA1v\xA0s az Olvas\xA2khoz!",
    "Kiadott anyagaink",
    "TAVERO Bibliogr\xA0"
    "fia",
    "Regisztr\xA0ltassa mag\xA0t!",
    "TAVERO tabl\xA2\xEF",
};
const uint32_t info_lengths[9] = {0, 0, 1446, 3675, 3738, 1872, 50793, 4796, 2953};
const uint32_t info_offsets[9] = {0, 0, 0, 1446, 5121, 8857, 10731, 61522, 66317};

} // namespace

const menu_table article_table = {article_titles, article_lengths, article_offsets, 12};
const menu_table info_table = {info_titles, info_lengths, info_offsets, 9};
