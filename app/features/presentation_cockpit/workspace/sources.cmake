# The presentation workspace: the control screen, the cockpit's layout, header, timeline and
# slide browser, the live follow prompt, the custom slides grid, the media library and the
# organisation's presentation panel.
list(APPEND melodeck_cockpit_sources
  workspace/cockpit_layout_rules.cpp workspace/cockpit_layout_rules.h
  workspace/inspector_tab_rules.cpp workspace/inspector_tab_rules.h
  workspace/workspace_tile_texts.cpp workspace/workspace_tile_texts.h
  workspace/dialog_media_action_host.cpp workspace/dialog_media_action_host.h
  workspace/control_screen_preparation.cpp workspace/control_screen_preparation.h
  workspace/presentation_upload_choice.cpp workspace/presentation_upload_choice.h
)
# The elements screens create (QML_ELEMENT).
list(APPEND melodeck_cockpit_qml_sources
  workspace/lyrics_presentation_control_screen_state.cpp
  workspace/lyrics_presentation_control_screen_state.h
  workspace/control_screen_output.cpp
  workspace/live_follow_prompt_state.cpp workspace/live_follow_prompt_state.h
  workspace/presentation_cockpit_model.cpp workspace/presentation_cockpit_model.h
  workspace/custom_slides_panel_state.cpp workspace/custom_slides_panel_state.h
  workspace/document_tile_image.cpp workspace/document_tile_image.h
  workspace/media_library_panel_state.cpp workspace/media_library_panel_state.h
  workspace/organization_presentation_panel_state.cpp
  workspace/organization_presentation_panel_state.h
)
list(APPEND melodeck_cockpit_qml_files
  qml/workspace/ActiveSlideBrowserPanel.qml
  qml/workspace/CustomSlideTile.qml
  qml/workspace/CustomSlidesGrid.qml
  qml/workspace/CustomSlidesPanel.qml
  qml/workspace/LiveFollowPromptSlot.qml
  qml/workspace/LyricsPresentationControlScreen.qml
  qml/workspace/LibraryMediaPreview.qml
  qml/workspace/MediaCard.qml
  qml/workspace/MediaTypeFilterDialog.qml
  qml/workspace/OrganizationBackgroundsPanel.qml
  qml/workspace/OrganizationGalleryUploadDialog.qml
  qml/workspace/OrganizationPresentationPanel.qml
  qml/workspace/PresentationCockpitLayout.qml
  qml/workspace/PresentationHeader.qml
  qml/workspace/PresentationLiveFollowPrompt.qml
  qml/workspace/PresentationMediaCards.qml
  qml/workspace/PresentationMediaLibraryControls.qml
  qml/workspace/PresentationMediaLibraryDialog.qml
  qml/workspace/PresentationMediaLibraryPanel.qml
  qml/workspace/PresentationMediaNameDialog.qml
  qml/workspace/PresentationMediaVideoPreview.qml
  qml/workspace/PresentationPanel.qml
  qml/workspace/PresentationSelectableTile.qml
  qml/workspace/PresentationWorkspaceTabs.qml
  qml/workspace/SelectionCountBadge.qml
  qml/workspace/SlideTile.qml
  qml/workspace/SongEndTile.qml
  qml/workspace/SongStatesSection.qml
  qml/workspace/SongsRefreshControl.qml
  qml/workspace/TimelinePanel.qml
  qml/workspace/TimelineSongTile.qml
  qml/workspace/WorkspaceGlyphs.qml
  qml/workspace/WorkspaceSelectionActionTray.qml
)
set_source_files_properties(qml/workspace/WorkspaceGlyphs.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
