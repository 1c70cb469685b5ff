# Installing qrx09 for a desktop, and its Debian package: the programs, the sample issue, the
# desktop entry and its icon, the AppStream metadata and the manual pages.
set(QRX09_APP_ID io.github.qrx09.qrx09)
set(QRX09_DATA ${CMAKE_SOURCE_DIR}/data)
set(QRX09_GENERATED ${CMAKE_BINARY_DIR}/generated)

# The icon at each size the icon theme looks for, drawn by the tool.
set(QRX09_ICON_SIZES 16 32 48 64 128 256)
set(QRX09_ICON_FILES)
foreach(size ${QRX09_ICON_SIZES})
  set(icon ${QRX09_GENERATED}/icons/${size}x${size}/qrx09.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QRX09_GENERATED}/icons/${size}x${size}
    COMMAND qrx09-tool icon ${size} ${icon}
    DEPENDS qrx09-tool
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND QRX09_ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and metadata carry the version and the installed paths; the pages are
# compressed as Debian wants them.
configure_file(${QRX09_DATA}/${QRX09_APP_ID}.metainfo.xml
               ${QRX09_GENERATED}/${QRX09_APP_ID}.metainfo.xml @ONLY)
configure_file(${QRX09_DATA}/changelog ${QRX09_GENERATED}/changelog @ONLY)
add_custom_command(
  OUTPUT ${QRX09_GENERATED}/changelog.gz
  COMMAND gzip -9 -n -c ${QRX09_GENERATED}/changelog > ${QRX09_GENERATED}/changelog.gz
  DEPENDS ${QRX09_GENERATED}/changelog
  VERBATIM)
# The manual pages name installed paths, so each install writes them for the prefix it installs
# into (`cmake --install --prefix`, the package's /usr). The build tree gets them for the
# configured prefix, to read with `man -l` before installing.
foreach(page qrx09 qrx09-tool)
  configure_file(${QRX09_DATA}/man/${page}.1.in ${QRX09_GENERATED}/man/${page}.1 @ONLY)
endforeach()
install(CODE "
  set(PROJECT_VERSION [[${PROJECT_VERSION}]])
  set(CMAKE_INSTALL_FULL_DATADIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
  if(IS_ABSOLUTE [[${CMAKE_INSTALL_DATADIR}]])
    set(CMAKE_INSTALL_FULL_DATADIR [[${CMAKE_INSTALL_DATADIR}]])
  endif()
  set(pages)
  foreach(page qrx09 qrx09-tool)
    set(page_file \"${QRX09_GENERATED}/man/installed/\${page}.1\")
    configure_file(\"${QRX09_DATA}/man/\${page}.1.in\" \${page_file} @ONLY)
    execute_process(COMMAND gzip -9 -n -f \${page_file} RESULT_VARIABLE gzipped)
    if(NOT gzipped EQUAL 0)
      message(FATAL_ERROR \"cannot compress \${page_file}\")
    endif()
    list(APPEND pages \${page_file}.gz)
  endforeach()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\" TYPE FILE
       FILES \${pages})
")
add_custom_target(desktop_files ALL DEPENDS ${QRX09_ICON_FILES} ${QRX09_GENERATED}/changelog.gz)

if(TARGET qrx09)
  install(TARGETS qrx09 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS qrx09-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QRX09_SAMPLE_DIR}/qrx\#09.exe DESTINATION ${CMAKE_INSTALL_DATADIR}/qrx09/sample)
# The exported site's search box, when a web build has made its engine: the export finds it in
# the data folder, and writes the site without a search box when it is not there.
set(QRX09_SEARCH_FOLDER ${CMAKE_SOURCE_DIR}/build/web/site
    CACHE PATH "The web build's folder that holds qrx09-search.js, search.js and search.css")
foreach(f qrx09-search.js search.js search.css)
  install(FILES ${QRX09_SEARCH_FOLDER}/${f} DESTINATION ${CMAKE_INSTALL_DATADIR}/qrx09 OPTIONAL)
endforeach()
install(FILES ${QRX09_DATA}/${QRX09_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QRX09_GENERATED}/${QRX09_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(catalogue ${QRX09_CATALOGUES})
  get_filename_component(folder ${catalogue} DIRECTORY)
  get_filename_component(folder ${folder} DIRECTORY)
  get_filename_component(language ${folder} NAME)
  install(FILES ${catalogue} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
install(FILES ${QRX09_DATA}/copyright ${QRX09_GENERATED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Removes what the last `cmake --install` of this build tree wrote, as its install_manifest.txt
# lists it.
add_custom_target(
  uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt -P
          ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing the files of the last install"
  VERBATIM)

# cpack -G DEB
set(CPACK_PACKAGE_NAME qrx09)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the qrx09 developers")
set(CPACK_PACKAGE_CONTACT "qrx09 developers <qrx09@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for the disk magazine issue Valtorin #09 (1996)")
set(CPACK_PACKAGE_DESCRIPTION
    "qrx09 shows the issue Valtorin #09 of a Hungarian disk magazine as its
original DOS reader showed it, pixel for pixel and key for key, in a window.
It comes with a sample issue of its own, and with qrx09-tool, which runs the
reader without a display and writes and checks content files.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The export loads libzip when it writes its e-book, and espeak-ng and LAME when it narrates,
# so the package names them itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4, libespeak-ng1, libmp3lame0")
# Reading aloud (qrx09 --speak) speaks through the desktop's speech service when there is one.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
