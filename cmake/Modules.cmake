# One library per source folder, one test program per test folder. Sources are
# globbed so that a new file needs no edit here.

# sylvora_module(<target> DIR <folder> [DEPS <targets...>])
function(sylvora_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/${M_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${srcs})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    if("${M_DEPS}" MATCHES "Qt6::")
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# sylvora_test(<target> DIR <folder> [GUI|GL] [DEPS <targets...>])
# GUI tests get a main that creates the QApplication and the label "gui"
# (they need an X display; the test script starts one Xvfb for the run).
# GL tests draw offscreen and need no window of their own.
function(sylvora_test name)
  cmake_parse_arguments(T "GUI;GL" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Where tests find the repository's data/ folder; __FILE__ may be relative
  # (a compiler cache rewrites paths) and say nothing about the build's place.
  target_compile_definitions(${name} PRIVATE SYLVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_GUI OR T_GL)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${T_DEPS} test_qt_main GTest::gtest)
    set(labels gui)
    # Window activation and focus are per display: window tests take turns on
    # the one Xvfb, while the other tests run beside them.
    if(T_GUI)
      set(lock RESOURCE_LOCK xdisplay)
    else()
      set(lock)
    endif()
  else()
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest_main)
    set(labels core)
    set(lock)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${labels} ${lock}
    DISCOVERY_TIMEOUT 60)
endfunction()
