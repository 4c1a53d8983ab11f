/*
 * Creates the notice behind a shared pointer, so that whoever records it and whoever takes it meet
 * on one object.
 */
#include "features/auth/application/session_end_notice.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<SessionEndNotice>> sessionEndNoticeProvider{
    u"sessionEndNoticeProvider"_s, [](Ref &) { return std::make_shared<SessionEndNotice>(); }};

} // namespace melodeck
