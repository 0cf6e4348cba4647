# `cmake --install`. The game finds its assets relative to its own program, so the prefix can be anywhere.

set(share share/tallowmere-bingo)
install(TARGETS bingo RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${share})

# The desktop entry holds the program's full path, which is known only once the prefix is.
install(CODE "configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tallowmere-bingo.desktop.in\" \"${CMAKE_BINARY_DIR}/tallowmere-bingo.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/tallowmere-bingo.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/CommonAssets/Sprite/Icon/Window.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME tallowmere-bingo.png)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/tallowmere-bingo)
foreach(font lilita-one fredoka)
  install(FILES ${PROJECT_SOURCE_DIR}/content/node_modules/@expo-google-fonts/${font}/LICENSE_FONT
    DESTINATION share/doc/tallowmere-bingo RENAME ${font}-licence.txt)
endforeach()
