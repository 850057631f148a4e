// The letter tree of the shipped word list, written by MakeLexicon at build time
// and carried in the program's read-only data, so that the index of the list is
// ready as soon as the list is loaded (see LexiconIndex::ofList). Aligned on 8
// bytes for the nodes that follow the header.

#include "engine/words/LexiconFile.h"

// The check number of the file's bytes: a new tree changes this source as a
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
    ".popsection\n");
