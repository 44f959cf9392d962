#pragma once
#include "platform/database/ConnectionOptions.h"

#include <QString>

// The charge-slip number search: checks a typed charge-slip number, or searches charge slips
// by patient name, over a connection of its own. Its log-in comes from the suite's per-user
// connection settings, whose password is stored enciphered and deciphered only in memory.
class ClassRefNum {
public:
    // 1 the stored user, 2 the stored password still enciphered, 3 the server, 4 the
    // connection string for the catalogue, 5 empty text; any other kind is an error.
    QString ConnStr(int regType, const QString& regSQLdb) const;
    // The dialog's answer: "1" or "0" for a checked number, the chosen charge-slip number,
    // or the search value unchanged when nothing was chosen.
    QString ShowForm(const QString& sTrans, const QString& sSearchVal, const QString& sLabSection);
    static bool HasNumeric(const QString& strValue);

    // Where the search's own connection goes: the program's database, logged in as the
    // stored user with the deciphered password when one is stored.
    cardio::db::ConnectionOptions ConnectionOptions() const;
};
