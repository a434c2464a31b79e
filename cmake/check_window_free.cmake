# Fails when one of FILES loads a library of the window (SDL, OpenGL, fonts, X, sound),
# directly or through another library. Run as a test:
#   cmake "-DFILES=<executable>;<library>" -P check_window_free.cmake
cmake_minimum_required(VERSION 3.25)

set(window_libraries "libSDL2|libGL|libEGL|libepoxy|libfontconfig|libfreetype|libX11|libxcb|libasound|libpulse")
set(failures "")
foreach(file ${FILES})
  # What the file loads itself: the sanitizer runs preload Mesa's driver into every process.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD ldd ${file} OUTPUT_VARIABLE loaded RESULT_VARIABLE failed)
  if(failed)
    string(APPEND failures "${file}: ldd failed\n")
    continue()
  endif()
  string(REGEX MATCHALL "(${window_libraries})[^ \t\n]*" found "${loaded}")
  if(found)
    list(REMOVE_DUPLICATES found)
    list(JOIN found ", " found)
    string(APPEND failures "${file} loads ${found}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
