set(test_sources
  CommandIconsTest.cpp
  PicturesTest.cpp)
