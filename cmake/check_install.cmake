# Installs the build into a new prefix and builds and runs the example host
# there as a host's own build would: against the installed pkg-config file,
# with the installed content as its default. Run as a test:
#   cmake -DBUILD=<build folder> -DSOURCE=<source folder> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    file(REMOVE_RECURSE ${PREFIX})
    message(FATAL_ERROR "${ARGN}: ${failed}\n${out}")
  endif()
endfunction()

# Outside the build folder, where the libraries take the source folder's content.
execute_process(COMMAND mktemp -d /tmp/citymissions-install-XXXXXX OUTPUT_VARIABLE PREFIX
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
file(GLOB_RECURSE pc_files ${PREFIX}/*/citymissions-gl.pc)
list(LENGTH pc_files found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "citymissions-gl.pc installed ${found} times")
endif()
get_filename_component(pkgconfig_dir ${pc_files} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pkgconfig_dir})
execute_process(COMMAND pkg-config --cflags --libs citymissions-gl stb OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND pkg-config --variable=libdir citymissions-gl OUTPUT_VARIABLE libdir
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(cc -std=c11 -o ${PREFIX}/host ${SOURCE}/examples/host/host.c ${flags} -lm -Wl,-rpath,${libdir})

# No content given: the installed content, not the source folder's.
set(host ${CMAKE_COMMAND} -E env --unset=CITYMISSIONS_CONTENT --unset=DISPLAY ${PREFIX}/host)
run(${host} ${PREFIX}/saves ${PREFIX}/frame.png)
if(NOT EXISTS ${PREFIX}/frame.png)
  file(REMOVE_RECURSE ${PREFIX})
  message(FATAL_ERROR "the installed host saved no frame")
endif()
file(RENAME ${PREFIX}/share/citymissions/content ${PREFIX}/share/citymissions/moved)
execute_process(COMMAND ${host} ${PREFIX}/saves ${PREFIX}/again.png RESULT_VARIABLE failed
                OUTPUT_QUIET ERROR_QUIET)
file(REMOVE_RECURSE ${PREFIX})
if(NOT failed)
  message(FATAL_ERROR "the installed host played without its installed content")
endif()
