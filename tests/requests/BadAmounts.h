/*
 * Pairs charge line inputs with the message expected for each, as a compile-time table a test can
 * loop over; being inline, it is one shared object however many sources include it.
 */
#pragma once
#include <QString>

namespace cardio::test {

// Quantities and prices that a charge line never takes, with the start of the refusal.
struct BadAmount {
    // Text rather than a number, so that a row can hold what a numeric type would reject or alter,
    // such as 'nan' or '1.5'.
    const char* quantity;
    const char* unit;
    // Given on its own, not worked out from quantity times unit: 1 at 100.00 is paired with 'inf'
    // to reach the check of the amount itself.
    const char* amount;
    const char* refusal;
    // Rows that leave this out get an empty string; the two that set it keep 1 at 100.00
    // elsewhere, so only the fee can be refused.
    const char* readerFee = "";
};

inline constexpr BadAmount kBadAmounts[] = {
    {"-5", "100.00", "-500.00", "Line 1: the quantity '-5' must be a whole number above 0."},
    {"0", "100.00", ".00", "Line 1: the quantity '0' must be a whole number above 0."},
    {"1.5", "100.00", "150.00", "Line 1: the quantity '1.5' must be a whole number above 0."},
    {"nan", "100.00", "100.00", "Line 1: the quantity 'nan' must be a whole number above 0."},
    {"1", "-100", "-100", "Line 1: the unit price '-100' is not an amount that can be charged"},
    {"1", "0", "0", "You cannot post zero amount. Please check your entry."},
    {"1", "nan", "nan", "Line 1: the unit price 'nan' is not an amount that can be charged"},
    {"1", "1e308", "1e308", "Line 1: the unit price '1e308' is not an amount that can be charged"},
    {"1", "123.456", "123.456", "Line 1: the unit price '123.456' is not an amount that can be charged"},
    {"1", "100.00", "inf", "Line 1: the amount 'inf' is not an amount that can be charged"},
    {"99999999999999", "100.00", "100.00", "Line 1: the quantity '99999999999999' is too large: at most 1,000,000."},
    {"1000001", "1.00", "1000001.00", "Line 1: the quantity '1000001' is too large: at most 1,000,000."},
    {"1", "99999999999999", "99999999999999", "Line 1: the unit price '99999999999999' is too large: at most 9,999,999,999,999.99."},
    // A surcharge raised the amount past the limit.
    {"1", "9999999999999.99", "10999999999999.99", "Line 1: the amount '10999999999999.99' is too large: at most 9,999,999,999,999.99."},
    {"1", "100.00", "100.00", "Line 1: the reader's fee '99999999999999.00' is too large: at most 9,999,999,999,999.99.",
     "99999999999999.00"},
    {"1", "100.00", "100.00", "Line 1: the reader's fee '-1' is not an amount that can be charged", "-1"},
};

} // namespace cardio::test
