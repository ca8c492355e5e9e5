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
