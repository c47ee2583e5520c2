# The distribution disk: ${CMAKE_BINARY_DIR}/disk/ is a real installation
# disk. It holds the installer, `setup`, beside the files it installs, each
# compressed with our compressor under its disk name:
#
#     VELLUM.EX_    the editor's program
#     VELLUM.HL_    its help file
#     VELLUM-H.EX_  the help viewer, which the editor looks for beside itself
#     CTL3DV2.DL_   the 3-D controls library
#     MFCOLEUI.DL_  the OLE user-interface library
#
# The compressed programs keep the execute permission, which the installer
# gives to the files it expands from them. The target `distdisk` is part of
# ALL, so every build makes the disk.

set(VELLUM_DISK_DIR ${CMAKE_BINARY_DIR}/disk)

# vellum_disk_file(DISK_NAME name INSTALLED_NAME name SOURCE file [EXECUTABLE] DEPENDS ...)
function(vellum_disk_file)
    cmake_parse_arguments(ARG "EXECUTABLE" "DISK_NAME;INSTALLED_NAME;SOURCE" "DEPENDS" ${ARGN})
    set(output ${VELLUM_DISK_DIR}/${ARG_DISK_NAME})
    set(mode_command "")
    if(ARG_EXECUTABLE)
        set(mode_command COMMAND chmod 0755 ${output})
    endif()
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLUM_DISK_DIR}
        COMMAND $<TARGET_FILE:szdd> compress -n ${ARG_INSTALLED_NAME} ${ARG_SOURCE} ${output}
        ${mode_command}
        DEPENDS szdd ${ARG_DEPENDS}
        COMMENT "Compressing ${ARG_INSTALLED_NAME} for the distribution disk"
        VERBATIM)
    set_property(GLOBAL APPEND PROPERTY VELLUM_DISK_FILES ${output})
endfunction()

vellum_disk_file(DISK_NAME VELLUM.EX_ INSTALLED_NAME VELLUM.EXE EXECUTABLE
    SOURCE $<TARGET_FILE:vellum> DEPENDS vellum)
vellum_disk_file(DISK_NAME VELLUM.HL_ INSTALLED_NAME VELLUM.HLP
    SOURCE ${CMAKE_BINARY_DIR}/vellum.hlp DEPENDS ${CMAKE_BINARY_DIR}/vellum.hlp)
vellum_disk_file(DISK_NAME VELLUM-H.EX_ INSTALLED_NAME VELLUM-H.EXE EXECUTABLE
    SOURCE $<TARGET_FILE:vellum-help> DEPENDS vellum-help)
vellum_disk_file(DISK_NAME CTL3DV2.DL_ INSTALLED_NAME CTL3DV2.DLL
    SOURCE $<TARGET_FILE:ctl3dv2> DEPENDS ctl3dv2)
vellum_disk_file(DISK_NAME MFCOLEUI.DL_ INSTALLED_NAME MFCOLEUI.DLL
    SOURCE $<TARGET_FILE:mfcoleui> DEPENDS mfcoleui)

add_custom_command(
    OUTPUT ${VELLUM_DISK_DIR}/setup
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLUM_DISK_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:setup> ${VELLUM_DISK_DIR}/setup
    DEPENDS setup
    COMMENT "Putting the installer on the distribution disk"
    VERBATIM)

get_property(disk_files GLOBAL PROPERTY VELLUM_DISK_FILES)
add_custom_target(distdisk ALL DEPENDS ${disk_files} ${VELLUM_DISK_DIR}/setup)
