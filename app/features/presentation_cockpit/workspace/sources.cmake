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
  workspace/control_screen_output.cpp
  workspace/live_follow_prompt_state.cpp workspace/live_follow_prompt_state.h
  workspace/presentation_cockpit_model.cpp workspace/presentation_cockpit_model.h
)
list(APPEND melodeck_cockpit_qml_files
  qml/workspace/ActiveSlideBrowserPanel.qml
  qml/workspace/LiveFollowPromptSlot.qml
  qml/workspace/LyricsPresentationControlScreen.qml
  qml/workspace/PresentationCockpitLayout.qml
  qml/workspace/PresentationHeader.qml
  qml/workspace/PresentationLiveFollowPrompt.qml
  qml/workspace/PresentationPanel.qml
  qml/workspace/PresentationSelectableTile.qml
  qml/workspace/PresentationWorkspaceTabs.qml
  qml/workspace/SlideTile.qml
  qml/workspace/SongEndTile.qml
  qml/workspace/SongStatesSection.qml
  qml/workspace/SongsRefreshControl.qml
  qml/workspace/TimelinePanel.qml
  qml/workspace/TimelineSongTile.qml
  qml/workspace/WorkspaceGlyphs.qml
)
set_source_files_properties(qml/workspace/WorkspaceGlyphs.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
