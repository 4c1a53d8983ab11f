# The inspector's rules and screens.
melodeck_add_test(test_cockpit_inspector_rules
  SOURCES test_cockpit_inspector_rules.cpp inspector_fixtures.h
  LINKS melodeck_features_presentation_cockpit melodeck_test_support)
target_include_directories(test_cockpit_inspector_rules PRIVATE
  "${PROJECT_SOURCE_DIR}/tests/features/chords" "${PROJECT_SOURCE_DIR}/tests/features/lyrics_presentation")
