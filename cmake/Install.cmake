# The game finds its content at ../share/quavelo from its own folder, so the prefix can be moved.
install(TARGETS quavelo DESTINATION bin)
# The masters are the studio's own copies of the songs, from which it packs clips and bundles.
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION share/quavelo PATTERN masters EXCLUDE PATTERN ".*" EXCLUDE)
install(FILES packaging/quavelo.desktop DESTINATION share/applications)
install(FILES packaging/quavelo.svg DESTINATION share/icons/hicolor/scalable/apps)
