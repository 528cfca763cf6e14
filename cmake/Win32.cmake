# Windows build: Ombrix.exe and the tests of the Win32 layer.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
# Ombrix.rc embeds the program's own manifest; MSVC's linker must not add a second.
if(MSVC)
  add_link_options(/MANIFEST:NO)
endif()

file(GLOB OMBRIX_WIN32_SOURCES CONFIGURE_DEPENDS
     src/win32/*.cpp src/toolkit/*.cpp src/Unit1.cpp src/Unit2.cpp src/Form1Description.cpp src/Form1Menu.cpp
     src/MessageLoop.cpp)
add_library(ombrix_win32 STATIC ${OMBRIX_WIN32_SOURCES})
target_link_libraries(ombrix_win32 PUBLIC ombrix_logic comctl32 shell32 ole32 oleaut32 oleacc gdi32 user32 uuid)

set(OMBRIX_RESOURCES ${CMAKE_SOURCE_DIR}/src/res/Ombrix.rc)
# The resource compiler reads these too; a change to one must rebuild the resources.
set_source_files_properties(${OMBRIX_RESOURCES} PROPERTIES OBJECT_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/res/Ombrix.manifest;${CMAKE_SOURCE_DIR}/src/res/Ombrix.ico;${CMAKE_SOURCE_DIR}/src/res/Help.ico;${CMAKE_BINARY_DIR}/generated/res/Version.h")
add_executable(Ombrix WIN32 src/Ombrix.cpp ${OMBRIX_RESOURCES})
target_link_libraries(Ombrix PRIVATE ombrix_win32)
if(MINGW)
  # One self-contained exe: no MinGW runtime DLLs beside it; a release build
  # carries no symbols and none of the static runtime's code that nothing calls.
  target_link_options(Ombrix PRIVATE -static -municode "$<$<CONFIG:Release>:-s;-Wl,--gc-sections>")
endif()

# Programs that print figures, each measuring the program against a plain
# floor that does the same work, in the same run (scripts/bench.sh runs them
# under Wine). Built with everything else so that they keep building.
add_library(ombrix_bench_floors STATIC bench/win32/Floors.cpp)
target_include_directories(ombrix_bench_floors PUBLIC bench/win32)
target_link_libraries(ombrix_bench_floors PUBLIC ombrix_win32)
add_library(ombrix_bench_kit STATIC bench/win32/BenchKit.cpp bench/win32/UnlockFixture.cpp)
target_link_libraries(ombrix_bench_kit PUBLIC ombrix_bench_floors psapi)
foreach(name unlock_bench save_bench start_bench)
  add_executable(${name} bench/win32/${name}.cpp ${OMBRIX_RESOURCES})
  target_link_libraries(${name} PRIVATE ombrix_bench_kit)
endforeach()
# The two sides of the start, each a program of its own as Ombrix.exe is.
add_executable(start_program WIN32 bench/win32/start_program.cpp ${OMBRIX_RESOURCES})
target_include_directories(start_program PRIVATE bench/win32)
target_link_libraries(start_program PRIVATE ombrix_win32)
add_executable(start_floor WIN32 bench/win32/start_floor.cpp ${OMBRIX_RESOURCES})
target_link_libraries(start_floor PRIVATE ombrix_bench_floors)
add_dependencies(start_bench start_program start_floor)
if(MINGW)
  foreach(name unlock_bench save_bench start_bench start_program start_floor)
    target_link_options(${name} PRIVATE -static -municode)
  endforeach()
endif()

if(CMAKE_CROSSCOMPILING)
  # The tests run under Wine on a private Xvfb display and prefix in the build tree.
  set(OMBRIX_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh ${OMBRIX_WINE_DIR})
  add_test(NAME wine.setup COMMAND ${CMAKE_SOURCE_DIR}/cmake/wine-env.sh start ${OMBRIX_WINE_DIR})
  add_test(NAME wine.cleanup COMMAND ${CMAKE_SOURCE_DIR}/cmake/wine-env.sh stop ${OMBRIX_WINE_DIR})
  set_tests_properties(wine.setup PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine.cleanup PROPERTIES FIXTURES_CLEANUP wine)
endif()

set(OMBRIX_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build the Win32 tests with")
if(EXISTS ${OMBRIX_GTEST_SOURCE}/CMakeLists.txt)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${OMBRIX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  set(OMBRIX_GTEST_LIBS gtest gtest_main)
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(STATUS "GoogleTest not found (set OMBRIX_GTEST_SOURCE to its sources): Ombrix.exe only, no tests")
    return()
  endif()
  set(OMBRIX_GTEST_LIBS GTest::gtest GTest::gtest_main)
endif()

# The unit tests of the logic run here too, built by this compiler and run on
# Windows (or Wine): one test program, one CTest test.
file(GLOB OMBRIX_UNIT_TESTS CONFIGURE_DEPENDS tests/unit/*.cpp tests/unit/fakes/*.cpp)
add_executable(ombrix_unit_tests ${OMBRIX_UNIT_TESTS})
target_include_directories(ombrix_unit_tests PRIVATE tests/unit tests)
target_link_libraries(ombrix_unit_tests PRIVATE ombrix_logic ${OMBRIX_GTEST_LIBS})
if(MINGW)
  target_link_options(ombrix_unit_tests PRIVATE -static)
endif()
add_test(NAME win32.unit_tests COMMAND ombrix_unit_tests)
if(CMAKE_CROSSCOMPILING)
  set_tests_properties(win32.unit_tests PROPERTIES FIXTURES_REQUIRED wine)
endif()

# One test program per source file; each is one CTest test.
file(GLOB OMBRIX_WIN32_TEST_SUPPORT CONFIGURE_DEPENDS tests/win32/support/*.cpp)
file(GLOB OMBRIX_WIN32_TESTS CONFIGURE_DEPENDS tests/win32/*_test.cpp)
foreach(test_source ${OMBRIX_WIN32_TESTS})
  get_filename_component(name ${test_source} NAME_WE)
  add_executable(${name} ${test_source} ${OMBRIX_WIN32_TEST_SUPPORT} ${OMBRIX_RESOURCES})
  target_include_directories(${name} PRIVATE tests/win32 tests)
  target_link_libraries(${name} PRIVATE ombrix_win32 ${OMBRIX_GTEST_LIBS})
  if(MINGW)
    target_link_options(${name} PRIVATE -static)
  endif()
  add_test(NAME win32.${name} COMMAND ${name})
  set_tests_properties(win32.${name} PROPERTIES TIMEOUT 300)
  if(CMAKE_CROSSCOMPILING)
    # The window tests share one display and take the focus: one at a time.
    set_tests_properties(win32.${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK desktop)
  endif()
endforeach()

# Items that are there but cannot be read need a folder that refuses the
# test: run.sh makes one and runs the test without root's right to pass over
# permissions.
add_executable(unreadable_item_test tests/win32/unreadable/unreadable_item_test.cpp ${OMBRIX_WIN32_TEST_SUPPORT}
                                    ${OMBRIX_RESOURCES})
target_include_directories(unreadable_item_test PRIVATE tests/win32 tests)
target_link_libraries(unreadable_item_test PRIVATE ombrix_win32 ${OMBRIX_GTEST_LIBS})
if(MINGW)
  target_link_options(unreadable_item_test PRIVATE -static)
endif()
if(CMAKE_CROSSCOMPILING)
  add_test(NAME win32.unreadable_item_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/win32/unreadable/run.sh
                                                   ${OMBRIX_WINE_DIR} $<TARGET_FILE:unreadable_item_test>)
  set_tests_properties(win32.unreadable_item_test PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK desktop TIMEOUT 300)
endif()

# The version resource of the exe itself, read back as Windows reads it, must
# be the project's version.
target_compile_definitions(resources_test PRIVATE OMBRIX_PROJECT_VERSION="${PROJECT_VERSION}"
                                                  OMBRIX_EXE_PATH="$<TARGET_FILE:Ombrix>")
add_dependencies(resources_test Ombrix)

# The kill-while-saving test starts this console program beside itself: it
# saves a large list forever, until the test kills it.
add_executable(save_kill_child tests/win32/save_kill_child.cpp)
target_include_directories(save_kill_child PRIVATE tests/win32)
target_link_libraries(save_kill_child PRIVATE ombrix_win32)
if(MINGW)
  target_link_options(save_kill_child PRIVATE -static -municode)
endif()
add_dependencies(save_kill_test save_kill_child)

# End-to-end scenarios: the real Ombrix.exe on Xvfb, driven with xdotool.
if(CMAKE_CROSSCOMPILING)
  add_executable(ombrix_probe tests/e2e/probe.cpp)
  if(MINGW)
    target_link_options(ombrix_probe PRIVATE -static -municode)
  endif()
  file(GLOB OMBRIX_E2E CONFIGURE_DEPENDS tests/e2e/*.sh)
  foreach(script ${OMBRIX_E2E})
    get_filename_component(name ${script} NAME_WE)
    if(name STREQUAL "lib")
      continue()
    endif()
    add_test(NAME e2e.${name} COMMAND bash ${script} $<TARGET_FILE:Ombrix> ${OMBRIX_WINE_DIR} $<TARGET_FILE:ombrix_probe>)
    set_tests_properties(e2e.${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK desktop TIMEOUT 300)
  endforeach()
endif()
