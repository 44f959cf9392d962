/*
 * Gives the charge-slip search a log-in of its own and runs its dialog. The stored settings are
 * read afresh for each request, then handed out singly or as an OLE DB string by ConnStr(), or
 * laid over the program's own options by ConnectionOptions(). ShowForm() passes the criteria and
 * those options to the shared dialog, whose answer comes back through the global
 * gblSelectedRefNum.
 */
#include "patients/ClassRefNum.h"
#include "patients/frmRefNumSearch.h"
#include "platform/database/DatabaseError.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"
#include "platform/settings/ProgramSettings.h"
#include "shared/Globals.h"

namespace {

const QString kSection = QStringLiteral("ZOLVAN Current User/Connection/");

// Holds the password in its enciphered form; password() deciphers it anew on each call.
struct StoredLogIn {
    QString user;
    QString enciphered;
    QString server;
    QString password() const
    {
        return modEncryption::Crypt(QStringLiteral("D"), cardio::security::cipherKey(), enciphered).remove(QStringLiteral("CRYPT"));
    }
};

StoredLogIn storedLogIn()
{
    auto settings = cardio::settings::open();
    return StoredLogIn{settings->value(kSection + QStringLiteral("User")).toString(),
                       settings->value(kSection + QStringLiteral("Password")).toString(),
                       settings->value(kSection + QStringLiteral("Server")).toString()};
}

} // namespace

QString ClassRefNum::ConnStr(int regType, const QString& regSQLdb) const
{
    const StoredLogIn stored = storedLogIn();
    switch (regType) {
    case 1: return stored.user;
    case 2: return stored.enciphered;
    case 3: return stored.server;
    case 5: return {};
    case 4: {
        QString text = QStringLiteral("Provider=SQLOLEDB.8");
        // Without a stored user the string asks for Windows authentication instead of naming a
        // log-in.
        if (!stored.user.isEmpty())
            text += QStringLiteral(";User ID=") + stored.user + QStringLiteral(";Password =") + stored.password();
        else
            text += QStringLiteral(";Integrated Security=SSPI");
        return text + QStringLiteral(";Persist Security Info=False;Initial Catalog=") + regSQLdb + QStringLiteral(";Data Source=")
            + stored.server;
    }
    default:
        throw cardio::db::DatabaseError(QStringLiteral("Invalid procedure call or argument: connection setting %1.").arg(regType));
    }
}

cardio::db::ConnectionOptions ClassRefNum::ConnectionOptions() const
{
    cardio::db::ConnectionOptions options = cardio::settings::connectionOptions();
    const StoredLogIn stored = storedLogIn();
    // User and password are replaced together, so a stored user is never paired with the program's
    // password. The server is replaced independently of them.
    if (!stored.user.isEmpty()) {
        options.user = stored.user;
        options.password = stored.password();
    }
    if (!stored.server.isEmpty())
        options.host = stored.server;
    return options;
}

QString ClassRefNum::ShowForm(const QString& sTrans, const QString& sSearchVal, const QString& sLabSection)
{
    // The dialog is one shared instance, so every input is set again on each call; one left out
    // would keep its value from the previous search.
    frmRefNumSearch& search = frmRefNumSearch::instance();
    search.setmTrans(sTrans);
    search.setmSearchVal(sSearchVal);
    search.setmSectionid(sLabSection);
    search.setConnectionOptions(ConnectionOptions());
    // A dialog that cannot open hands the search value back, which leaves the caller as it was.
    gblSelectedRefNum = sSearchVal;
    try {
        search.exec();
    } catch (const std::exception&) {
    }
    return gblSelectedRefNum;
}

bool ClassRefNum::HasNumeric(const QString& strValue)
{
    return frmRefNumSearch::HasNumeric(strValue);
}
