/*
 * Ties each source text to the menu table and row it belongs to, as plain constant data in the
 * order the texts are laid out.
 */
#include "sample/sample_texts.h"

// The declared size catches a surplus entry at compile time, but a missing one would leave a row
// with null pointers. Keep sample_text_count in step.
const sample_text sample_texts[sample_text_count] = {
    {"info-2-bekoszonto.txt", &info_table, 2},
    {"info-3-eloszo.txt", &info_table, 3},
    {"info-4-felhivas.txt", &info_table, 4},
    {"info-5-kiadott-anyagaink.txt", &info_table, 5},
    {"info-6-bibliografia.txt", &info_table, 6},
    {"info-7-regisztracio.txt", &info_table, 7},
    {"info-8-tablo.txt", &info_table, 8},
    {"article-2-bevezetes.txt", &article_table, 2},
    {"article-3-fuzfavesszo.txt", &article_table, 3},
    {"article-4-tudosok-es-tanitasok.txt", &article_table, 4},
    {"article-5-tanitok-es-diakok.txt", &article_table, 5},
    {"article-6-tudosok-a-katedran.txt", &article_table, 6},
    {"article-7-sarospataki-anekdotak.txt", &article_table, 7},
    {"article-8-a-huszadik-szazad.txt", &article_table, 8},
    {"article-9-zaroszo.txt", &article_table, 9},
    {"article-10-felhasznalt-irodalom.txt", &article_table, 10},
    {"article-11-jegyzetek.txt", &article_table, 11},
};
