# Compile settings shared by every target of the project.
add_library(quorvane_settings INTERFACE)
target_compile_features(quorvane_settings INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(quorvane_settings INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_compile_definitions(quorvane_settings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# Headers the build generates (the version) are included as if they lay in src/.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h @ONLY)
target_include_directories(quorvane_settings INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                       ${PROJECT_BINARY_DIR}/generated)

# The engine is arithmetic first: conversions and shadowing are where its faults would hide.
add_library(quorvane_strict INTERFACE)
target_link_libraries(quorvane_strict INTERFACE quorvane_settings)
target_compile_options(quorvane_strict INTERFACE -Wconversion -Wsign-conversion -Wshadow)

if(QUORVANE_SANITIZE)
    target_compile_options(quorvane_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quorvane_settings INTERFACE -fsanitize=address,undefined)
    target_compile_definitions(quorvane_settings INTERFACE QUORVANE_CHECK_INDEXES)
endif()
