# The inspector: the panels that edit the draft selection, the preview with its transport,
# the output panel and the status lines.
list(APPEND melodeck_cockpit_sources
  inspector/inspector_selection.cpp inspector/inspector_selection.h
  inspector/media_status_line.cpp inspector/media_status_line.h
  inspector/presentation_slideshow_uploads_port.cpp inspector/presentation_slideshow_uploads_port.h
)
# The elements screens create (QML_ELEMENT).
list(APPEND melodeck_cockpit_qml_sources
  inspector/background_image_library_state.cpp inspector/background_image_library_state.h
  inspector/background_panel_rules.cpp inspector/background_panel_rules.h
  inspector/countdown_duration_field_state.cpp inspector/countdown_duration_field_state.h
  inspector/media_status_bar_state.cpp inspector/media_status_bar_state.h
  inspector/output_display_settings_state.cpp inspector/output_display_settings_state.h
  inspector/presentation_inspector_state.cpp inspector/presentation_inspector_state.h
  inspector/presentation_settings_actions.cpp inspector/presentation_settings_actions.h
  inspector/preview_transport.cpp inspector/preview_transport.h
  inspector/style_control_values.cpp inspector/style_control_values.h
)
list(APPEND melodeck_cockpit_qml_files
)
