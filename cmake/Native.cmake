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

# The layering of src/: every include points down a floor (tests/layers/floors.txt).
add_library(ombrix_layer_check STATIC tests/layers/LayerCheck.cpp)
target_include_directories(ombrix_layer_check PUBLIC tests/layers)
add_executable(check_layers tests/layers/check_layers.cpp)
target_link_libraries(check_layers PRIVATE ombrix_layer_check)
add_test(NAME layers.src COMMAND check_layers ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests/layers/floors.txt)
add_executable(layer_check_test tests/layers/layer_check_test.cpp)
target_link_libraries(layer_check_test PRIVATE ombrix_layer_check GTest::gtest GTest::gtest_main)
gtest_discover_tests(layer_check_test DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
