set(test_sources
  LexiconIndexTest.cpp
  WordListTest.cpp
  WordSearchTest.cpp)
