# The subsystem folders under app/ (and their mirrors under tests/), listed so that
# every library is linked one way only: a folder may link only folders listed before it.
set(MELODECK_ALL_SUBSYSTEMS
  platform
  models/api
  core
  localization
  theme
  components
  features/chords
  features/lyrics_presentation
  features/auth
  organizations
  features/chord_diagrams
  shell
  organizations/screens
  features/library
  features/song_recordings
  features/setlists
  features/live
  features/presentation_media
  notifications
  features/viewer
  features/songs
  features/setlists/screens
  features/live/controls
  features/songbooks
  features/editor
  features/presentation_cockpit
  chat
  chat/conversation
  chat/screens
  features/song_import
  shell/dashboards
  features/song_recordings/presentation
  features/account
  features/song_export
  notifications/screens
  features/admin
  features/admin/screens
  features/app_updates
  features/app_updates/screens
  startup
)
# A developer working on a few folders can configure just those (and what they use):
#   cmake -DMELODECK_SUBSYSTEMS="platform;models/api;core" ...
# Empty means every folder, so a build tree picks up folders added later.
set(MELODECK_SUBSYSTEMS "" CACHE STRING "Subsystem folders to build (empty: all)")
if(NOT MELODECK_SUBSYSTEMS)
  set(MELODECK_SUBSYSTEMS "${MELODECK_ALL_SUBSYSTEMS}")
endif()
