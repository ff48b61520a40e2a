# SPDX-FileCopyrightText: 2026 The Pelorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the asset generator into a fresh folder and checks that it wrote
# exactly the committed files, byte for byte.
#   cmake -DGENERATOR=<program> -DOUTPUT=<folder> -DCOMMITTED=<assets folder> -P CompareGenerated.cmake
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUTPUT}" "${OUTPUT}/*")
file(GLOB_RECURSE committed RELATIVE "${COMMITTED}"
  "${COMMITTED}/bitmaps/*" "${COMMITTED}/sounds/*" "${COMMITTED}/icons/*")
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "different files.\ngenerated: ${generated}\ncommitted: ${committed}")
endif()
list(LENGTH generated count)
if(count LESS 16)
  message(FATAL_ERROR "only ${count} files generated")
endif()

set(differing "")
foreach(name IN LISTS generated)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "the generator no longer makes the committed: ${differing}\n"
                      "(scripts/generate-assets rewrites them)")
endif()
message(STATUS "${count} files match")
