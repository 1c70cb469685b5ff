# Writes OUTPUT, a C++ source that holds every text source in TEXTS (paths joined by |) as an
# array and defines embedded_text_source() over them. Run with cmake -P.
set(body "// Written by the build from apps/qrx09-tool/sample/texts/; do not edit.\n")
string(APPEND body "#include \"sample/sample_texts.h\"\n\n#include <cstddef>\n\nnamespace {\n\n")
set(entries "")
string(REPLACE "|" ";" TEXTS "${TEXTS}")
set(index 0)
foreach(path IN LISTS TEXTS)
  get_filename_component(name ${path} NAME)
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" hex "${hex}")
  string(APPEND body "const unsigned char text_${index}[] = {\n${hex}0};\n\n")
  string(APPEND entries "    {\"${name}\", text_${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "struct entry {\n    const char* name;\n    const unsigned char* bytes;\n"
       "    size_t size;\n};\n\nconst entry entries[] = {\n${entries}    {nullptr, nullptr, 0},\n"
       "};\n\n} // namespace\n\n"
       "std::string_view embedded_text_source(std::string_view file_name) {\n"
       "    for (const entry* e = entries; e->name; ++e)\n"
       "        if (file_name == e->name)\n"
       "            return {reinterpret_cast<const char*>(e->bytes), e->size};\n"
       "    return {};\n}\n")
file(WRITE ${OUTPUT}.new "${body}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
