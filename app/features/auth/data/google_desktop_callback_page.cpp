/*
 * Fills a single HTML template with the page nonce, a brand element and the texts for the outcome.
 */
#include "features/auth/data/google_desktop_callback_page.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString googleDesktopCallbackPage(bool cancelled, const QString &logoBase64,
                                  const QString &pageNonce)
{
    // Only a cancellation changes the wording; for any other outcome the page just sends the user
    // back to the app, where the result is shown.
    const QString heading = cancelled ? u"Sign-in cancelled"_s : u"Continue in Melodeck"_s;
    const QString message = cancelled ? u"Return to the app whenever you’re ready to try again."_s
                                      : u"Finish signing in in the Melodeck app."_s;
    // The logo is embedded as a data URL, so the page needs no further request to the listener; an
    // empty string falls back to the name as text.
    const QString brand =
        logoBase64.isEmpty()
            ? u"<div class=\"brand\">Melodeck</div>"_s
            : u"<img class=\"logo\" src=\"data:image/png;base64,%1\" alt=\"Melodeck\" width=\"144\" height=\"144\">"_s
                  .arg(logoBase64);
    // One arg() call with all four strings replaces the markers in a single pass, so a "%2" inside
    // an inserted text would stay as it is. The script first drops the query, which holds the code
    // and state, from the address and history entry, then tries to close the tab after half a
    // second. Browsers may refuse that, hence the hint.
    return uR"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Return to Melodeck</title>
<style nonce="%1">
:root { color-scheme: dark; }
html, body { height: 100%; margin: 0; }
body { display: flex; align-items: center; justify-content: center; background: #0d0d1a; color: #efedf8; font-family: system-ui, -apple-system, "Segoe UI", sans-serif; text-align: center; }
main { max-width: 600px; padding: 24px; }
.logo { width: 144px; height: 144px; }
.brand { color: #b5a5ff; font-size: 24px; font-weight: 700; }
h1 { font-size: clamp(32px, 6vw, 48px); margin: 24px 0 12px; }
p { color: #9993af; font-size: 18px; margin: 0 0 16px; }
.hint { color: #827b98; font-size: 13px; }
@media (max-width: 480px) { .logo { width: 112px; height: 112px; } p { font-size: 16px; } }
</style>
</head>
<body>
<main>
%2
<h1>%3</h1>
<p>%4</p>
<p class="hint" aria-live="polite">If this tab doesn’t close automatically, close it manually and return to the app.</p>
</main>
<script nonce="%1">
try { history.replaceState(null, "", location.pathname); } catch (e) {}
setTimeout(function () { window.close(); }, 500);
</script>
</body>
</html>
)"_s.arg(pageNonce, brand, heading, message);
}

} // namespace melodeck
