# The inspector: the panels that edit the draft selection, the preview with its transport,
# the output panel and the status lines.
list(APPEND melodeck_cockpit_sources
  inspector/inspector_selection.cpp inspector/inspector_selection.h
  inspector/media_status_line.cpp inspector/media_status_line.h
  inspector/program_video_status.cpp inspector/program_video_status.h
)
# The elements screens create (QML_ELEMENT).
list(APPEND melodeck_cockpit_qml_sources
  inspector/background_image_library_state.cpp inspector/background_image_library_state.h
  inspector/background_panel_rules.cpp inspector/background_panel_rules.h
  inspector/countdown_duration_field_state.cpp inspector/countdown_duration_field_state.h
  inspector/media_status_bar_state.cpp inspector/media_status_bar_state.h
  inspector/output_display_settings_state.cpp inspector/output_display_settings_state.h
  inspector/presentation_inspector_state.cpp inspector/presentation_inspector_state.h
  inspector/presentation_media_image.cpp inspector/presentation_media_image.h
  inspector/presentation_settings_actions.cpp inspector/presentation_settings_actions.h
  inspector/preview_transport.cpp inspector/preview_transport.h
  inspector/style_control_values.cpp inspector/style_control_values.h
)
list(APPEND melodeck_cockpit_qml_files
  qml/inspector/AlignmentControl.qml
  qml/inspector/AspectRatioControl.qml
  qml/inspector/BackgroundControlsPanel.qml
  qml/inspector/BackgroundDimControl.qml
  qml/inspector/BackgroundImageTileFrame.qml
  qml/inspector/BackgroundTileImage.qml
  qml/inspector/CountdownControlsPanel.qml
  qml/inspector/CountdownDurationDialog.qml
  qml/inspector/CountdownDurationField.qml
  qml/inspector/CountdownPreviewControls.qml
  qml/inspector/FontFamilyControl.qml
  qml/inspector/GeneralControlsPanel.qml
  qml/inspector/GeneratedBackgroundPreviewPill.qml
  qml/inspector/InspectorGlyphs.qml
  qml/inspector/InspectorPanelSwitcher.qml
  qml/inspector/LayoutControlsPanel.qml
  qml/inspector/MediaControlsPanel.qml
  qml/inspector/NotePositionControl.qml
  qml/inspector/OutputPanel.qml
  qml/inspector/PresentationColorControl.qml
  qml/inspector/PresentationFitControl.qml
  qml/inspector/PresentationHelpText.qml
  qml/inspector/PresentationInspector.qml
  qml/inspector/PresentationInspectorTabBar.qml
  qml/inspector/PresentationLivePreview.qml
  qml/inspector/PresentationMediaImageView.qml
  qml/inspector/PresentationMediaStatusBar.qml
  qml/inspector/PresentationOutputDisplaySettings.qml
  qml/inspector/PresentationSettingsControls.qml
  qml/inspector/PresentationStyleSection.qml
  qml/inspector/PreviewSeekBar.qml
  qml/inspector/PreviewTransportButton.qml
  qml/inspector/SelectedSlideFooter.qml
  qml/inspector/SettingsStatusBar.qml
  qml/inspector/TemplateBackgroundGrid.qml
  qml/inspector/TextControlsPanel.qml
  qml/inspector/UploadedBackgroundImageGrid.qml
  qml/inspector/VideoPreviewControls.qml
  qml/inspector/VideoPreviewVolumeButton.qml
)
set_source_files_properties(qml/inspector/InspectorGlyphs.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
