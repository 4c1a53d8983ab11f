/*
 * Answers yes to both permission questions and reports that no settings page was opened.
 */
#include "microphone/microphone_permission.h"

namespace melodeck {

QCoro::Task<bool> GrantedMicrophonePermission::isGranted()
{
    co_return true;
}

QCoro::Task<bool> GrantedMicrophonePermission::request()
{
    co_return true;
}

QCoro::Task<bool> GrantedMicrophonePermission::openSystemSettings()
{
    co_return false;
}

} // namespace melodeck
