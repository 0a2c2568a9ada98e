# The program's texts for translators. translations/quorvane.ts lists every text the director
# sees, as written in the sources; each translations/quorvane_<language>.ts beside it (de, fr,
# pt_BR, ...) is a translation, which lrelease compiles and the program carries built in and
# loads for a system of that language.
set(quorvane_ts_template ${PROJECT_SOURCE_DIR}/translations/quorvane.ts)
file(GLOB quorvane_ts_languages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quorvane_*.ts)

# Rewrites the .ts files from the sources, so it is never part of the build; run it after
# changing texts: cmake --build build/dev --target update_translations
add_custom_target(update_translations
    COMMAND Qt6::lupdate -silent -locations relative -no-obsolete -extensions cpp,h -I src
            src/app src/print src/serve src/ui -ts ${quorvane_ts_template} ${quorvane_ts_languages}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the translation files from the sources"
    VERBATIM)

set(quorvane_qm_files)
foreach(ts_file ${quorvane_ts_languages})
    get_filename_component(language_file ${ts_file} NAME_WE)
    set(qm_file ${PROJECT_BINARY_DIR}/translations/${language_file}.qm)
    add_custom_command(OUTPUT ${qm_file}
        COMMAND Qt6::lrelease -silent ${ts_file} -qm ${qm_file}
        DEPENDS ${ts_file}
        COMMENT "Compiling the translation ${language_file}"
        VERBATIM)
    list(APPEND quorvane_qm_files ${qm_file})
endforeach()
# Built in where ui/Translations.h looks for them.
if(quorvane_qm_files)
    qt_add_resources(quorvane translations PREFIX /i18n BASE ${PROJECT_BINARY_DIR}/translations
                     FILES ${quorvane_qm_files})
endif()
