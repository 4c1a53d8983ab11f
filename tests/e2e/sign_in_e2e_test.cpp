// Drives the real `melodeck` program against the real `melodeck-standin`, as two separate
// processes under a virtual display and a private keyring: sign in through the screens,
// restart the program into the kept session, sign out.
#include "e2e_standin.h"

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

// Each test starts and ends the program several times inside one function, so what one run leaves
// behind decides the first screen of the next. The fixture is shared by both tests, and they sign
// in with different addresses.
class SignInEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;

    // Each start gets its environment from the same fixture path, which is how a later run can
    // find the session of an earlier one.
    QProcessEnvironment programEnvironment() const
    {
        // The namespace has to be spelled out: this member hides the free function of the same
        // name, and an unqualified call with an argument would not compile.
        return melodeck::e2e::programEnvironment(m_e2e.path());
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so configure() and the tests can
        // count on a started fixture.
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }
    // Qt Test calls this after each test function, also after one that returned early from a
    // failed check.
    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    void signInRestartAndSignOut()
    {
        {
            // The block ends this Program before the next one is made, so the runs follow each
            // other and never overlap.
            Program program(m_e2e.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.waitFor(u"loginScreen"_s));
            program.grab(u"e2e_login.png"_s);
            QVERIFY(program.type(u"emailField"_s, u"mara@melodeck.test"_s));
            QVERIFY(program.click(u"sendCodeButton"_s));
            QVERIFY(program.type(u"otpHiddenField"_s, u"123456"_s));
            QVERIFY(program.click(u"confirmButton"_s));
            QVERIFY(program.waitFor(u"mainScreen"_s));
            program.grab(u"e2e_main.png"_s);
            QVERIFY(program.click(u"accountButton"_s));
            QVERIFY(program.waitFor(u"profileDisplayName"_s));
            QCOMPARE(program.text(u"profileDisplayName"_s, u"Mara Lind"_s), u"Mara Lind"_s);
            program.grab(u"e2e_account.png"_s);
        }
        {
            // The kept session opens the main screen without signing in again.
            Program program(m_e2e.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            // No address or code is typed in this run. Reaching the account button, which the
            // first run clicked only after signing in, shows that the session was restored.
            QVERIFY(program.click(u"accountButton"_s));
            QVERIFY(program.waitFor(u"profileDisplayName"_s));
            QCOMPARE(program.text(u"profileDisplayName"_s, u"Mara Lind"_s), u"Mara Lind"_s);
            QVERIFY(program.click(u"logOutButton"_s));
            QVERIFY(program.click(u"dialogPrimaryButton"_s));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
        {
            Program program(m_e2e.filePath(u"automation"_s));
            // Another start after the sign-out: the login screen must come from what was stored,
            // not just from the screen the last run had moved to.
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
    }

    // A new user names themselves, deletes the account and lands on the sign-in screen; the
    // next start has no session.
    void aNewUserDeletesTheAccount()
    {
        {
            Program program(m_e2e.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.type(u"emailField"_s, u"ida.berg@melodeck.test"_s));
            QVERIFY(program.click(u"sendCodeButton"_s));
            QVERIFY(program.type(u"otpHiddenField"_s, u"123456"_s));
            QVERIFY(program.click(u"confirmButton"_s));
            // This address is asked for a name before the main screen opens, while the one in the
            // test above goes there straight from the code.
            QVERIFY(program.type(u"firstNameField"_s, u"Ida"_s));
            QVERIFY(program.type(u"lastNameField"_s, u"Berg"_s));
            QVERIFY(program.click(u"letMeInButton"_s));
            QVERIFY(program.waitFor(u"mainScreen"_s));
            QVERIFY(program.click(u"accountButton"_s));
            QCOMPARE(program.text(u"profileDisplayName"_s, u"Ida Berg"_s), u"Ida Berg"_s);
            QVERIFY(program.click(u"delete-account-button"_s));
            // The dialog wants the address typed in, and it is the same one the account signed in
            // with.
            QVERIFY(program.type(u"deleteAccountEmailField"_s, u"ida.berg@melodeck.test"_s));
            program.grab(u"e2e_delete_account.png"_s);
            QVERIFY(program.click(u"dialogPrimaryButton"_s));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
        {
            Program program(m_e2e.filePath(u"automation"_s));
            QVERIFY(program.start(programEnvironment()));
            QVERIFY(program.waitFor(u"loginScreen"_s));
        }
    }
};

// The test process gets only a QCoreApplication; the windows belong to the program it starts.
QTEST_GUILESS_MAIN(SignInEndToEndTest)
#include "sign_in_e2e_test.moc"
