/*
 * Serves the presentation settings of set lists and organisations and the aspect ratio of venues.
 * Set lists and organisations store only the keys that were sent; a reply lays them over the
 * defaults, organisation first, then set list, then the venue's aspect ratio. The PATCH and the
 * organisation's PUT check access, then the body's form in readSettingsBody, then its references
 * to other records in settingsErrors, and only then store and announce the change. The handlers
 * keep a reference to the state, so it must outlive the router.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "presentation_media_store.h"
#include "presentation_setting_kinds.h"
#include "records.h"
#include "routes.h"
#include "setlist_store.h"

#include "features/lyrics_presentation/lyrics_presentation_style.h"
#include "features/lyrics_presentation/presentation_settings_codec.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The service's defaults: the program's default style and layout.
Json defaultPresentationSettings()
{
    // This object is also the schema for incoming edits: readSettingsBody takes only its keys and
    // compares each value with the kind found here. A setting added here is accepted at once, and
    // its literal decides the kind, so max_lines_per_slide takes 6 but neither 6.5 nor "6".
    Json settings = presentationStyleSettings(LyricsPresentationStyle());
    settings["max_lines_per_slide"] = 8;
    settings["split_songs_into_columns"] = false;
    settings["append_blank_song_slide"] = false;
    return settings;
}

// The one list for both ways of setting a ratio: the aspect_ratio key of a settings body and the
// venue route. The ids are compared exactly, so "16:9" is refused where "16_9" is taken.
const QStringList &aspectRatioIds()
{
    static const QStringList ids{u"16_9"_s, u"16_10"_s,   u"4_3"_s,     u"21_9"_s,
                                 u"wide"_s, u"current"_s, u"classic"_s, u"ultrawide"_s};
    return ids;
}

// Every key must be one of the defaults' and of the same kind; the template and the uploaded
// image may be cleared with null.
Json readSettingsBody(const Json &body)
{
    // Iterating with items() would also walk an array, with its indexes as keys, so anything but
    // an object is turned away first. An empty object passes and changes no key.
    if (!body.is_object())
        throw validationError(u"body"_s, u"The settings must be an object"_s);
    const Json defaults = defaultPresentationSettings();
    for (const auto &[key, value] : body.items()) {
        const QString field = QString::fromStdString(key);
        // The membership test has to come first: reading a missing key from a const Json with []
        // is undefined behaviour, and the next check does exactly that read.
        if (!defaults.contains(key))
            throw validationError(field, u"Unknown setting"_s);
        if (!presentationSettingFits(key, defaults[key], value))
            throw validationError(field, u"The setting has the wrong kind"_s);
        // The kind check above has already let only a text through, so get<std::string>() cannot
        // throw here. The colour check below relies on the same order.
        if (key == "aspect_ratio" &&
            !aspectRatioIds().contains(QString::fromStdString(value.get<std::string>())))
            throw validationError(field, u"Unknown aspect ratio"_s);
        if ((key == "text_color" || key == "background_color") &&
            !QString::fromStdString(value.get<std::string>()).startsWith(u'#'))
            throw validationError(field, u"A colour is written #AARRGGBB"_s);
    }
    return body;
}

// Gives the keys stored for one level, without the defaults. No row gives nullopt, which differs
// from a stored empty object: the latter still counts as a level of its own when the reply names
// its source. Text that is not JSON makes the parse throw.
std::optional<Json> storedSettings(Database &db, const char *scope, qint64 id)
{
    const auto row =
        db.one(u"SELECT settings FROM presentation_settings WHERE scope = ? AND scope_id = ?"_s,
               {QString::fromLatin1(scope), id});
    if (!row)
        return std::nullopt;
    const QByteArray text = row->value(0).toByteArray();
    return Json::parse(text.constBegin(), text.constEnd());
}

void storeSettings(Database &db, const char *scope, qint64 id, const Json &settings)
{
    // Replaces the whole object of the level, so a caller that wants to keep earlier keys must
    // merge before calling. The upsert needs a unique key over (scope, scope_id); with it a level
    // has at most one row.
    db.run(u"INSERT INTO presentation_settings (scope, scope_id, settings) VALUES (?, ?, ?)"
           " ON CONFLICT (scope, scope_id) DO UPDATE SET settings = excluded.settings"_s,
           {QString::fromLatin1(scope), id, QString::fromStdString(settings.dump())});
}

// A set list without a venue has NULL in the column, which toLongLong() would turn into the id 0,
// so the null is tested first.
std::optional<qint64> venueOf(const QSqlRecord &setlist)
{
    const QVariant venue = setlist.value(u"venue_id"_s);
    return venue.isNull() ? std::nullopt : std::optional(venue.toLongLong());
}

// The rejected values of an edit, as the service lists them under params.errors.
Json settingsErrors(ServiceState &state, const QSqlRecord *setlist,
                    std::optional<qint64> organizationId, const Json &edit)
{
    // The errors are gathered rather than thrown one at a time, so a single reply can name several
    // refused fields. Null values skip the lookups, since clearing a background refers to nothing.
    Json errors = Json::array();
    if (edit.contains("background_template_id") && edit["background_template_id"].is_string() &&
        !backgroundTemplateUrl(
            state, QString::fromStdString(edit["background_template_id"].get<std::string>())))
        errors.push_back({{"type", "unknown_template"}, {"field", "background_template_id"}});
    if (edit.contains("uploaded_background_image_id") &&
        edit["uploaded_background_image_id"].is_number_integer()) {
        const auto image =
            state.db.one(u"SELECT organization_id FROM background_images WHERE id = ?"_s,
                         {edit["uploaded_background_image_id"].get<qint64>()});
        // Without an organisation no uploaded image is allowed, even one that exists. For a set
        // list of organisation 3, an image of organisation 5 gives uploaded_image_not_allowed, and
        // an id without a row gives uploaded_image_not_found.
        if (!image)
            errors.push_back(
                {{"type", "uploaded_image_not_found"}, {"field", "uploaded_background_image_id"}});
        else if (!organizationId || image->value(0).toLongLong() != *organizationId)
            errors.push_back({{"type", "uploaded_image_not_allowed"},
                              {"field", "uploaded_background_image_id"}});
    }
    // Callers pass a null set list for an organisation's settings, where the ratio may be set
    // freely. For a set list, having a venue is enough for the refusal, whether or not that venue
    // has stored a ratio.
    if (setlist && edit.contains("aspect_ratio")) {
        if (const auto venue = venueOf(*setlist))
            errors.push_back({{"type", "aspect_ratio_belongs_to_venue"},
                              {"field", "aspect_ratio"},
                              {"venue_id", *venue}});
    }
    return errors;
}

void refuseSettings(const Json &errors)
{
    if (!errors.empty())
        throw ApiError(422, u"PRESENTATION_SETTINGS_INVALID"_s,
                       u"Some presentation settings were refused"_s, {{"errors", errors}});
}

// Turns the ids in merged settings into addresses a client can fetch. It checks again what
// settingsErrors checked on writing, because an image can be gone by the time the settings are
// read.
Json resolvedOf(ServiceState &state, const Json &settings, std::optional<qint64> organizationId)
{
    Json resolved{{"background_template_url", nullptr},
                  {"uploaded_background_image_url", nullptr},
                  {"background_image_fallback", false}};
    if (settings.contains("background_template_id") &&
        settings["background_template_id"].is_string()) {
        if (const auto url = backgroundTemplateUrl(
                state,
                QString::fromStdString(settings["background_template_id"].get<std::string>())))
            resolved["background_template_url"] = url->toStdString();
    }
    if (settings.contains("uploaded_background_image_id") &&
        settings["uploaded_background_image_id"].is_number_integer()) {
        const auto image =
            state.db.one(u"SELECT image_id, organization_id FROM background_images WHERE id = ?"_s,
                         {settings["uploaded_background_image_id"].get<qint64>()});
        // The fallback flag is set when an image id is stored but the image is missing or belongs
        // to another organisation. Having no image id at all leaves it false, so a client can tell
        // the two cases apart.
        if (image && organizationId && image->value(1).toLongLong() == *organizationId)
            resolved["uploaded_background_image_url"] =
                imageUrl(state.baseUrl, image->value(0).toLongLong()).toStdString();
        else
            resolved["background_image_fallback"] = true;
    }
    return resolved;
}

// Builds the reply for reading, changing and clearing a set list's settings alike. It reads
// everything from the database again, so after a write it must be called last.
HttpReply setlistSettingsReply(ServiceState &state, qint64 setlistId)
{
    const QSqlRecord setlist = setlistRow(state.db, setlistId);
    const std::optional<qint64> organizationId = organizationOf(setlist);
    const std::optional<Json> own = storedSettings(state.db, "setlist", setlistId);
    const std::optional<Json> organization =
        organizationId ? storedSettings(state.db, "organization", *organizationId) : std::nullopt;
    Json settings = defaultPresentationSettings();
    // The order decides who wins, because update() overwrites key by key. With the default of 8
    // lines, 6 from the organisation and 4 from the set list, the result is 4; without the set
    // list's key it is 6. A stored null overwrites as well, so a set list can clear the
    // organisation's background.
    for (const std::optional<Json> *level : {&organization, &own}) {
        if (*level)
            settings.update(**level);
    }
    Json aspectSource;
    // The venue's ratio is applied after the merge so that it beats both levels. If the venue has
    // no row, the merged ratio stays and aspect_ratio_source remains null.
    if (const auto venue = venueOf(setlist)) {
        if (const auto row = state.db.one(
                u"SELECT aspect_ratio FROM venue_presentation WHERE venue_id = ?"_s, {*venue})) {
            settings["aspect_ratio"] = row->value(0).toString().toStdString();
            aspectSource = "venue";
        }
    }
    const char *source = own ? "setlist" : organization ? "organization" : "default";
    return HttpReply::content({{"settings", settings},
                               {"resolved", resolvedOf(state, settings, organizationId)},
                               {"source", source},
                               {"aspect_ratio_source", aspectSource},
                               {"setlist_settings", own ? *own : Json()},
                               {"organization_settings", organization ? *organization : Json()}});
}

} // namespace

void addPresentationSettingsRoutes(Router &router, ServiceState &state)
{
    const QString path = u"/setlist/{id}/presentation-settings"_s;
    router.add(u"GET"_s, path, Access::Session, [&state](RouteContext &context) {
        requireReadableSetlist(state.db, context.id(), context.userId());
        return setlistSettingsReply(state, context.id());
    });
    router.add(u"PATCH"_s, path, Access::Session, [&state](RouteContext &context) {
        const QSqlRecord setlist = requireWritableSetlist(state.db, context.id(), context.userId());
        const Json edit = readSettingsBody(context.body());
        refuseSettings(settingsErrors(state, &setlist, organizationOf(setlist), edit));
        // Only the edited keys change: a stored {"max_lines_per_slide": 4} and an edit of the
        // split_songs_into_columns key leave both stored. The organisation's PUT below replaces
        // its object instead.
        Json own = storedSettings(state.db, "setlist", context.id()).value_or(Json::object());
        own.update(edit);
        storeSettings(state.db, "setlist", context.id(), own);
        state.setlistUpdated(context.id(), context.userId(), {u"presentation_settings"_s});
        return setlistSettingsReply(state, context.id());
    });
    router.add(u"DELETE"_s, path, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        requireWritableSetlist(state.db, context.id(), context.userId());
        // Removing the row lets the organisation's settings or the defaults show through again. If
        // there was no row, the statement changes nothing and the request still succeeds.
        state.db.run(u"DELETE FROM presentation_settings WHERE scope = 'setlist' AND"
                     " scope_id = ?"_s,
                     {context.id()});
        state.setlistUpdated(context.id(), context.userId(), {u"presentation_settings"_s});
        return setlistSettingsReply(state, context.id());
    });
    router.add(u"PUT"_s, u"/organization/{id}/presentation-settings"_s, Access::Session,
               [&state](RouteContext &context) {
                   requirePermission(requireMember(state.db, context.id(), context.userId()),
                                     "can_edit_organization");
                   const Json settings = readSettingsBody(context.body());
                   refuseSettings(settingsErrors(state, nullptr, context.id(), settings));
                   // The body is stored as it came, so a key left out falls back to the default
                   // even if an earlier PUT had set it.
                   storeSettings(state.db, "organization", context.id(), settings);
                   // The organisation's values reach its set lists through the merge, so each of
                   // them gets its own event, including those whose own settings hide the change.
                   for (const QSqlRecord &row : state.db.all(
                            u"SELECT id FROM setlists WHERE organization_id = ?"_s, {context.id()}))
                       state.setlistUpdated(row.value(0).toLongLong(), context.userId(),
                                            {u"presentation_settings"_s});
                   Json merged = defaultPresentationSettings();
                   merged.update(settings);
                   return HttpReply::content({{"settings", merged},
                                              {"resolved", resolvedOf(state, merged, context.id())},
                                              {"source", "organization"},
                                              {"aspect_ratio_source", nullptr},
                                              {"setlist_settings", nullptr},
                                              {"organization_settings", settings}});
               });
    router.add(
        u"PUT"_s, u"/venue/{id}/presentation-aspect-ratio"_s, Access::Session,
        [&state](RouteContext &context) {
            // The venue is looked up first because its row names the organisation whose membership
            // is then checked.
            const auto venue =
                state.db.one(u"SELECT organization_id FROM venues WHERE id = ?"_s, {context.id()});
            if (!venue)
                throw ApiError(404, u"VENUE_NOT_FOUND"_s, u"No such venue"_s);
            const Membership member =
                requireMember(state.db, venue->value(0).toLongLong(), context.userId());
            // Either of the two permissions is enough; the request is refused only when both are
            // missing.
            if (!member.can("can_edit_setlists") && !member.can("can_edit_organization"))
                throw ApiError(403, u"ORG_INSUFFICIENT_PERMISSIONS"_s,
                               u"The venue cannot be changed"_s);
            const BodyReader body(context.body(), {"presentation_aspect_ratio"});
            const QString ratio = body.requiredText("presentation_aspect_ratio");
            if (!aspectRatioIds().contains(ratio))
                throw validationError(u"presentation_aspect_ratio"_s, u"Unknown aspect ratio"_s);
            state.db.run(u"INSERT INTO venue_presentation (venue_id, aspect_ratio) VALUES"
                         " (?, ?) ON CONFLICT (venue_id) DO UPDATE SET aspect_ratio ="
                         " excluded.aspect_ratio"_s,
                         {context.id(), ratio});
            // The new ratio shows in the replies for the set lists at this venue, so they are
            // announced one by one once the ratio is stored.
            for (const QSqlRecord &row :
                 state.db.all(u"SELECT id FROM setlists WHERE venue_id = ?"_s, {context.id()}))
                state.setlistUpdated(row.value(0).toLongLong(), context.userId(),
                                     {u"presentation_settings"_s});
            return HttpReply::content(
                {{"venue_id", context.id()}, {"presentation_aspect_ratio", ratio.toStdString()}},
                "Aspect ratio saved");
        });
    router.add(
        u"GET"_s, u"/presentation/background-templates"_s, Access::Session,
        [&state](RouteContext &) { return HttpReply::content(backgroundTemplatesJson(state)); });
}

} // namespace melodeck::standin
