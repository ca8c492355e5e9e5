# Source lists are globbed per folder so that adding a file to a module needs no CMake edit.
function(ada_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(ada_target_defaults target)
  target_compile_options(${target} PRIVATE ${ADA_WARNINGS})
endfunction()

# Gives the tests added so far in the calling folder (not the discovered GoogleTest cases, which
# take it as a property) the sanitizer environment, ADA_TEST_ENVIRONMENT, when there is one.
function(ada_test_environment)
  if(NOT ADA_TEST_ENVIRONMENT)
    return()
  endif()
  get_property(folder_tests DIRECTORY PROPERTY TESTS)
  if(folder_tests)
    set_tests_properties(${folder_tests} PROPERTIES ENVIRONMENT "${ADA_TEST_ENVIRONMENT}")
  endif()
endfunction()
