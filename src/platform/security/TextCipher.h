#pragma once
#include <QString>

// The suite's reversible text cipher. Passwords, access codes and the stored connection
// password of the hospital's other programs are kept in this form, so key and starting
// offset must equal theirs; both are settings of the program.
namespace modEncryption {

// Mode "E" enciphers, "D" deciphers; any other mode (lower case included) gives empty text.
QString Crypt(const QString& mode, const QString& key, const QString& text);

// The same with an explicit starting offset (16 to 255).
QString cryptWithOffset(const QString& mode, const QString& key, const QString& text, int startOffset);

// The starting offset that Crypt uses, set once from the settings at start-up.
int startOffset();
void setStartOffset(int offset);

// Whether every character of the text has a Windows-1252 code: all that the cipher holds.
// Any other character is enciphered as "?".
bool fitsCodePage(const QString& text);

// Enciphers any text so that deciphering gives it back exactly: the suite's form when the
// code page holds the text, else its UTF-8 bytes enciphered behind the marker "utf8:".
QString encipherExact(const QString& key, const QString& text);
// Deciphers either form of encipherExact (and so any text of the suite's form).
QString decipherExact(const QString& key, const QString& stored);

// A valid key is 13 upper-case letters; a valid offset lies from 16 to 255.
bool isValidKey(const QString& key);
bool isValidStartOffset(int offset);

} // namespace modEncryption
