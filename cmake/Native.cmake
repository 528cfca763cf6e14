# Native build: the portable logic and its unit tests, with fakes.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB OMBRIX_UNIT_TESTS CONFIGURE_DEPENDS tests/unit/*.cpp tests/unit/fakes/*.cpp)
add_executable(ombrix_unit_tests ${OMBRIX_UNIT_TESTS})
target_include_directories(ombrix_unit_tests PRIVATE tests/unit tests)
target_link_libraries(ombrix_unit_tests PRIVATE ombrix_logic GTest::gtest GTest::gtest_main)
# Parameterised cases are named by their labels; the values add nothing.
gtest_discover_tests(ombrix_unit_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

file(GLOB OMBRIX_BENCHES CONFIGURE_DEPENDS bench/*.cpp)
foreach(bench ${OMBRIX_BENCHES})
  get_filename_component(name ${bench} NAME_WE)
  add_executable(${name} ${bench} tests/unit/fakes/FakeDisk.cpp tests/unit/fakes/FakeListView.cpp)
  target_include_directories(${name} PRIVATE tests/unit)
  target_link_libraries(${name} PRIVATE ombrix_logic)
endforeach()
