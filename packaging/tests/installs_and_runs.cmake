# Installs the build into a scratch DESTDIR as the package does (prefix /usr), checks that every
# shipped file lands where the installed program looks for it, and runs the installed program.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(usr ${DESTDIR}/usr)
set(program ${usr}/bin/zanbar)

# Nothing beside the installed program, so it must find its files in ../share/zanbar.
file(GLOB beside RELATIVE ${usr}/bin ${usr}/bin/*)
if(NOT beside STREQUAL "zanbar")
  message(SEND_ERROR "expected the program alone in bin/, found: ${beside}")
endif()
file(GLOB_RECURSE shipped RELATIVE ${SOURCE_DIR}/assets ${SOURCE_DIR}/assets/*)
list(FILTER shipped EXCLUDE REGEX "^src/")
if(NOT "galaxy.qss" IN_LIST shipped)
  message(SEND_ERROR "the skin galaxy.qss is not among the shipped files: ${shipped}")
endif()
foreach(name IN LISTS shipped)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/assets/${name}
                          ${usr}/bin/../share/zanbar/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(SEND_ERROR "${name} is missing or different in ../share/zanbar")
  endif()
endforeach()
if(EXISTS ${usr}/share/zanbar/src)
  message(SEND_ERROR "the sources of the pictures were installed")
endif()

# The copyright and changelog are the Debian package's (debian/).
set(expected
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/zanbar.1.gz
    share/man/ar/man1/zanbar.1.gz
    share/zanbar/${APP_ID}.png
    ${LIBDIR}/zanbar/libzanbar_windows.so
    ${LIBDIR}/zanbar/libzanbar_printing.so)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(name IN LISTS expected)
  if(NOT EXISTS ${usr}/${name})
    message(SEND_ERROR "not installed: /usr/${name}")
  endif()
endforeach()

# One copy of each icon: the window's is the icon theme's 128-pixel picture.
file(READ_SYMLINK ${usr}/share/zanbar/${APP_ID}.png window_icon)
if(NOT window_icon STREQUAL "../icons/hicolor/128x128/apps/${APP_ID}.png")
  message(SEND_ERROR "the window's icon is not a link to the icon theme's: '${window_icon}'")
endif()

# The menu entry starts the installed program, shows its icon and is named in both languages.
file(READ ${usr}/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=zanbar" "Icon=${APP_ID}" "Categories=Education.Math." "Name=[^\n]+"
        "Comment=[^\n]+" "Name\\[ar\\]=[^\n]+" "Comment\\[ar\\]=[^\n]+")
  if(NOT "\n${entry}" MATCHES "\n${line}\n")
    message(SEND_ERROR "the menu entry has no line ${line}")
  endif()
endforeach()

execute_process(COMMAND ${program} solve linear 2 1 5
                OUTPUT_VARIABLE solution ERROR_VARIABLE messages RESULT_VARIABLE status)
set(expected_solution "")
string(APPEND expected_solution
       "حل المعادلة 2س+(1)=5\n**************************\n"
       "بما ان  2س+(1)=5\nباضافة المعكوس الجمعى للعدد1\n"
       "اذا  2س=5+(-1)\nاذا  2س=4  \nبالقسمة على2\n"
       "اذا  س=2\nمجموعة الحل =  {2}\n")
if(NOT status EQUAL 0 OR NOT messages STREQUAL "" OR NOT solution STREQUAL expected_solution)
  message(SEND_ERROR "solve linear 2 1 5: status ${status}\n${solution}\n${messages}")
endif()

set(picture ${DESTDIR}/pair.bmp)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${program} graph pair 3 2 -o ${picture}
                OUTPUT_VARIABLE result ERROR_VARIABLE messages RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "")
  message(SEND_ERROR "graph pair 3 2: status ${status}\n${result}\n${messages}")
endif()
if(EXISTS ${picture})
  file(READ ${picture} magic LIMIT 2 HEX)
else()
  set(magic "")
endif()
if(NOT magic STREQUAL "424d") # "BM"
  message(SEND_ERROR "graph pair 3 2 -o wrote no BMP picture")
endif()
