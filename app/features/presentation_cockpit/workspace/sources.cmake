# The presentation workspace: the control screen, the cockpit's layout, header, timeline and
# slide browser, the live follow prompt, the custom slides grid, the media library and the
# organisation's presentation panel.
list(APPEND melodeck_cockpit_sources
  workspace/cockpit_layout_rules.cpp workspace/cockpit_layout_rules.h
  workspace/inspector_tab_rules.cpp workspace/inspector_tab_rules.h
  workspace/workspace_tile_texts.cpp workspace/workspace_tile_texts.h
)
# The elements screens create (QML_ELEMENT).
list(APPEND melodeck_cockpit_qml_sources
  workspace/lyrics_presentation_control_screen_state.cpp
  workspace/lyrics_presentation_control_screen_state.h
  workspace/live_follow_prompt_state.cpp workspace/live_follow_prompt_state.h
)
list(APPEND melodeck_cockpit_qml_files
)
