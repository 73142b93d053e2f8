# Installs the build into a fresh prefix and starts the installed program headless from there:
# it must find its asset pack and fonts under the prefix, not beside the build.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/dusklope share/dusklope/dusklope.pack share/applications/io.github.dusklope.Dusklope.desktop
          share/metainfo/io.github.dusklope.Dusklope.metainfo.xml share/icons/hicolor/16x16/apps/dusklope.png
          share/icons/hicolor/256x256/apps/dusklope.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
# The pack is put in place by a rename; nothing of the name it came in under is left.
if(EXISTS ${PREFIX}/share/dusklope/dusklope.pack.new)
  message(FATAL_ERROR "the install left dusklope.pack.new behind")
endif()
file(MAKE_DIRECTORY ${PREFIX}/save)
execute_process(COMMAND ${PREFIX}/bin/dusklope --headless --bot 3 --frames 200
                        --save-dir ${PREFIX}/save
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"summary\":true")
  message(FATAL_ERROR "the installed program failed (${rc}): ${out} ${err}")
endif()
# The installed program maps its pack: it never makes the pictures itself.
if(err MATCHES "pack")
  message(FATAL_ERROR "the installed program did not use its pack: ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
