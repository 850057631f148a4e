# Turns the committed word-list data into code (run with cmake -P at build time):
#   SHORT_WORDS  data/short-words.txt  the words of 2 to 5 letters, compiled into the program
#   LONG_WORDS   data/Odmdic.ret       the words of 6 to 9 letters, read at start-up
#   OUTPUT_DIR   where WordListData.h and ShortWords.cpp go
# The counts and the band bounds come from the files themselves, so they always
# match the data the program ships. A file that is not one word of A-Z a line,
# grouped by length and in A-Z order within a length, stops the build.

foreach(var SHORT_WORDS LONG_WORDS OUTPUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GenerateWordListData.cmake: ${var} is not set")
  endif()
endforeach()

# Reads the lines of a word file (CR LF or LF), checks that each holds one word
# of MIN..MAX letters A-Z, grouped by length in increasing order and sorted
# within a length, and returns the number of words of each length.
function(read_word_groups file min max out_prefix)
  file(STRINGS "${file}" all_lines)
  file(READ "${file}" raw)
  string(REGEX MATCHALL "\n" line_ends "${raw}")
  list(LENGTH line_ends line_end_count)
  list(LENGTH all_lines line_count)
  if(NOT line_count EQUAL line_end_count)
    message(FATAL_ERROR "${file}: empty lines or a missing line end (${line_count} words, ${line_end_count} line ends)")
  endif()
  set(grouped "")
  set(pattern "^")
  foreach(length RANGE 1 ${max})
    string(APPEND pattern "[A-Z]")
    if(length LESS min)
      continue()
    endif()
    file(STRINGS "${file}" words REGEX "${pattern}$")
    set(sorted ${words})
    list(SORT sorted COMPARE STRING)
    if(NOT "${sorted}" STREQUAL "${words}")
      message(FATAL_ERROR "${file}: the words of ${length} letters are not in A-Z order")
    endif()
    list(LENGTH words count)
    set(${out_prefix}_${length} ${count} PARENT_SCOPE)
    set(${out_prefix}_words_${length} "${words}" PARENT_SCOPE)
    list(APPEND grouped ${words})
  endforeach()
  if(NOT "${grouped}" STREQUAL "${all_lines}")
    message(FATAL_ERROR "${file}: every line must be one word of ${min} to ${max} letters A-Z, grouped by length")
  endif()
endfunction()

read_word_groups("${SHORT_WORDS}" 2 5 short)
read_word_groups("${LONG_WORDS}" 6 9 long)

# Band bounds: entries are numbered from 1, the short words first.
set(next 1)
set(firsts "")
set(lasts "")
foreach(length RANGE 2 9)
  if(length LESS_EQUAL 5)
    set(count ${short_${length}})
  else()
    set(count ${long_${length}})
  endif()
  if(count EQUAL 0)
    message(FATAL_ERROR "no word of ${length} letters in the word-list data")
  endif()
  math(EXPR last "${next} + ${count} - 1")
  list(APPEND firsts ${next})
  list(APPEND lasts ${last})
  if(length EQUAL 5)
    set(short_word_count ${last})
  endif()
  math(EXPR next "${last} + 1")
endforeach()
math(EXPR word_count "${next} - 1")
list(JOIN firsts ", " firsts_text)
list(JOIN lasts ", " lasts_text)

# The short words run together, cut into source lines of 100 letters.
set(letters_source "")
set(letters_size 0)
foreach(length RANGE 2 5)
  list(JOIN short_words_${length} "" letters)
  string(LENGTH "${letters}" size)
  math(EXPR letters_size "${letters_size} + ${size}")
  string(APPEND letters_source "    // ${short_${length}} words of ${length} letters\n")
  set(pos 0)
  while(pos LESS size)
    string(SUBSTRING "${letters}" ${pos} 100 piece)
    string(APPEND letters_source "    \"${piece}\"\n")
    math(EXPR pos "${pos} + 100")
  endwhile()
endforeach()

set(header "// Generated from ${SHORT_WORDS} and ${LONG_WORDS}
// by src/engine/words/GenerateWordListData.cmake. Do not edit.
#pragma once

#include <array>
#include <cstddef>

namespace lettrix::wordlistdata {

// The last index of the words held in the program (2 to 5 letters).
inline constexpr int kShortWordCount = ${short_word_count};
// The last index of the whole list.
inline constexpr int kWordCount = ${word_count};
// First and last index of the words of 2, 3, ... 9 letters.
inline constexpr std::array<int, 8> kBandFirst = {${firsts_text}};
inline constexpr std::array<int, 8> kBandLast = {${lasts_text}};

// The words of 2 to 5 letters in index order, run together without separators:
// every word of one length has that length, so the bands locate each entry.
extern const char kShortWordLetters[];
inline constexpr std::size_t kShortWordLettersSize = ${letters_size};

} // namespace lettrix::wordlistdata
")

set(source "// Generated from ${SHORT_WORDS}
// by src/engine/words/GenerateWordListData.cmake. Do not edit.
#include \"engine/words/WordListData.h\"

namespace lettrix::wordlistdata {

const char kShortWordLetters[] =
${letters_source};

static_assert(sizeof(kShortWordLetters) == kShortWordLettersSize + 1);

} // namespace lettrix::wordlistdata
")

# Runs only when the data files change.
file(WRITE "${OUTPUT_DIR}/WordListData.h" "${header}")
file(WRITE "${OUTPUT_DIR}/ShortWords.cpp" "${source}")
