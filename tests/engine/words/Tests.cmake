set(test_sources
  WordListTest.cpp
  WordSearchTest.cpp)
