// The letter tree of the shipped word list, written by MakeLexicon at build time
// and carried in the program's read-only data, so that the index of the list is
// ready as soon as the list is loaded (see LexiconIndex::ofList); and the
// membership table of the same list, which the word list uses in place of its
// own when the file it loaded holds that list (see WordList::load). Both aligned
// on 8 bytes for the numbers that follow their headers.

#include "engine/words/LexiconFile.h"

// The check number of the files' bytes: a new tree or table changes this source as a
// compiler cache sees it.
static_assert(LETTRIX_LEXICON_CHECK != 0);

asm(".pushsection .rodata\n"
    ".balign 8\n"
    ".globl lettrix_lexicon_begin\n"
    ".hidden lettrix_lexicon_begin\n"
    "lettrix_lexicon_begin:\n"
    ".incbin \"" LETTRIX_LEXICON_FILE "\"\n"
    ".globl lettrix_lexicon_end\n"
    ".hidden lettrix_lexicon_end\n"
    "lettrix_lexicon_end:\n"
    ".balign 8\n"
    ".globl lettrix_word_table_begin\n"
    ".hidden lettrix_word_table_begin\n"
    "lettrix_word_table_begin:\n"
    ".incbin \"" LETTRIX_WORD_TABLE_FILE "\"\n"
    ".globl lettrix_word_table_end\n"
    ".hidden lettrix_word_table_end\n"
    "lettrix_word_table_end:\n"
    ".popsection\n");
