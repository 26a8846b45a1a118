# What `cmake --install` puts under the prefix:
#   <programs folder>          NexiloEditor, Updater, libondrel.so and the contract
#                              documents together: the editor loads ondrel by name
#                              from its own folder and opens the contract beside it
#   bin/                       links to the two programs
#   share/applications/        the desktop entry, started by its full path
#   share/icons/hicolor/       the icon of the entry and of the windows
#   <udev rules folder>        the rule that opens the programming device to the
#                              user at the seat
include(GNUInstallDirs)
set(NEXILO_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/nexilo" CACHE STRING
  "Folder of the programs, their library and documents, under the install prefix")
set(NEXILO_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING
  "Folder of the device's udev rule, under the install prefix unless absolute")

set(NEXILO_DESKTOP_ICON_SIZES 16 32 48 64 128 256)
set(linux_dir ${CMAKE_SOURCE_DIR}/dist/linux)

install(TARGETS NexiloEditor Updater RUNTIME DESTINATION ${NEXILO_PROGRAM_DIR})
install(TARGETS ondrel LIBRARY DESTINATION ${NEXILO_PROGRAM_DIR})
file(GLOB contract_documents CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/windows/mainwindow/contrato/*.rtf)
install(FILES ${contract_documents} DESTINATION ${NEXILO_PROGRAM_DIR})

foreach(size ${NEXILO_DESKTOP_ICON_SIZES})
  install(FILES ${linux_dir}/icons/nexilo-editor-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME nexilo-editor.png)
endforeach()
install(FILES ${linux_dir}/icons/nexilo-editor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${linux_dir}/60-nexilo.rules DESTINATION ${NEXILO_UDEV_RULES_DIR})

# The links and the desktop entry name the prefix the install is made to,
# which `cmake --install --prefix` may change after the build was configured.
install(CODE "
set(NEXILO_PROGRAMS NexiloEditor Updater)
set(NEXILO_PROGRAM_DIR \"${NEXILO_PROGRAM_DIR}\")
set(NEXILO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(NEXILO_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
set(NEXILO_UDEV_RULES_DIR \"${NEXILO_UDEV_RULES_DIR}\")
set(NEXILO_DESKTOP_ENTRY \"${linux_dir}/nexilo-editor.desktop\")
set(NEXILO_UDEV_RULE \"${linux_dir}/60-nexilo.rules\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallLinks.cmake)
