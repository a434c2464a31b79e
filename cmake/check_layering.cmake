# Keeps the include graph one way. Run as a test:
#   cmake -DROOT=<source> -DLAYERS="engine;kit;game;app" -DMODULES_engine="core;..." ... -P check_layering.cmake
# A layer includes only itself and the layers before it in LAYERS. Inside a layer
# with a module list (lowest first), a module's files include only that module
# and the modules before it; files at the layer's top (its registration) may
# include any of its modules.
cmake_minimum_required(VERSION 3.25)

set(failures "")
list(LENGTH LAYERS layer_count)
foreach(layer_index RANGE 0 ${layer_count})
  if(layer_index EQUAL layer_count)
    break()
  endif()
  list(GET LAYERS ${layer_index} layer)
  set(modules ${MODULES_${layer}})
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp
       ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.c)
  foreach(file ${files})
    string(REPLACE "/" ";" parts ${file})
    list(LENGTH parts depth)
    set(own_index -1)
    if(depth GREATER 2)
      list(GET parts 1 own)
      list(FIND modules ${own} own_index)
    elseif(modules)
      list(LENGTH modules own_index)  # the layer's top sits over all its modules
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" path "${line}")
      string(REPLACE "/" ";" target ${path})
      list(LENGTH target target_depth)
      if(target_depth LESS 2)
        continue()
      endif()
      list(GET target 0 target_layer)
      list(FIND LAYERS ${target_layer} target_layer_index)
      if(target_layer_index LESS 0)
        continue()  # a library's header
      endif()
      if(target_layer_index GREATER layer_index)
        list(APPEND failures "${file}: includes ${path}, of the layer above (${target_layer})")
      elseif(target_layer_index EQUAL layer_index AND modules AND target_depth GREATER 2)
        list(GET target 1 target_module)
        list(FIND modules ${target_module} target_index)
        if(own_index GREATER_EQUAL 0 AND target_index GREATER own_index)
          list(APPEND failures "${file}: includes ${path}, of a module above its own")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" message)
  message(FATAL_ERROR "${message}")
endif()
message(STATUS "layering: every include points down")
