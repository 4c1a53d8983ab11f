# The inspector's rules and screens.
melodeck_add_test(test_cockpit_inspector_rules
  SOURCES test_cockpit_inspector_rules.cpp inspector_fixtures.h
  LINKS melodeck_features_presentation_cockpit melodeck_test_support)
target_include_directories(test_cockpit_inspector_rules PRIVATE
  "${PROJECT_SOURCE_DIR}/tests/features/chords" "${PROJECT_SOURCE_DIR}/tests/features/lyrics_presentation")
melodeck_add_test(test_cockpit_inspector_screens
  SOURCES test_cockpit_inspector_screens.cpp inspector_fixtures.h
  LINKS melodeck_features_presentation_cockpit melodeck_test_support
    melodeck_features_presentation_cockpitplugin melodeck_features_presentation_mediaplugin
    melodeck_features_lyrics_presentationplugin melodeck_features_liveplugin
    melodeck_platformplugin melodeck_coreplugin melodeck_localizationplugin melodeck_themeplugin
    melodeck_componentsplugin Qt6::QuickTest)
target_include_directories(test_cockpit_inspector_screens PRIVATE
  "${PROJECT_SOURCE_DIR}/tests/features/chords" "${PROJECT_SOURCE_DIR}/tests/features/lyrics_presentation"
  "${PROJECT_SOURCE_DIR}/tests/features/live" "${PROJECT_SOURCE_DIR}/tests/features/setlists"
  "${PROJECT_SOURCE_DIR}/tests/features/library")
melodeck_add_test(test_program_video_status
  SOURCES test_program_video_status.cpp inspector_fixtures.h
  LINKS melodeck_features_presentation_cockpit melodeck_test_support)
target_include_directories(test_program_video_status PRIVATE
  "${PROJECT_SOURCE_DIR}/tests/features/chords" "${PROJECT_SOURCE_DIR}/tests/features/lyrics_presentation")
