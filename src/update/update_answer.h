// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "lumetra_identity.h"

// The update file on the maker's server and what it tells this program.
//
// The file is plain text read as pairs of lines: a product code (a decimal number such as
// 111111) and the version of that product, d.dd.dd (2.01.00). Several products share the
// file; only the pairs with this program's code count. The major part may have more digits
// than one (10.00.00), and versions compare part by part as numbers, so 10.00.00 is newer
// than 9.99.99.

// This program's code in the update file and its own version.
inline constexpr char kUpdateProductCode[] = "111111";
inline constexpr const char* kUpdateProgramVersion = lumetra_identity::kDisplayVersion;

// What the user is told, in English; UpdateOutcome's text is translated (context
// "UpdateOutcome"), and so must be the link's text where the dialog shows it. The version
// found is not part of the text: the update dialog shows the first line and the link, the
// caller may show the version beside them.
inline constexpr char kUpToDateText[] =
    QT_TRANSLATE_NOOP("UpdateOutcome", "Your version is up to date");
inline constexpr char kNewUpdateText[] =
    QT_TRANSLATE_NOOP("UpdateOutcome", "A new update is available:");
inline constexpr char kDownloadLinkText[] =
    QT_TRANSLATE_NOOP("UpdateOutcome", "Click this link to download the new version");
// The first line of the message when the file could not be fetched (the network, the
// connection, the server's address); a second line says why.
inline constexpr char kDownloadFailedText[] = QT_TRANSLATE_NOOP(
    "UpdateOutcome",
    "Unable to download the version file. Please verify your internet connection.");
// The first line of the message when the server answered but not with a usable file, or the
// address is not one the program asks; a second line says why.
inline constexpr char kUnableToCheckText[] =
    QT_TRANSLATE_NOOP("UpdateOutcome", "Unable to check for a new version.");

// Why a check gave no answer.
enum class UpdateProblem {
    None,
    NotUnderstood,     // the answer is no list of product code and version pairs
    HttpStatus,        // the server answered with a status other than 200
    Redirect,          // the server sent the request elsewhere (not followed)
    TooLarge,          // the answer exceeds the size cap
    TimedOut,          // no data for the transfer time-out
    ConnectionRefused, // nothing listens at the server's port
    HostNotFound,      // the server's name did not resolve
    SecureConnection,  // the TLS handshake or the certificate failed
    Network,           // any other network failure
    AddressRefused,    // not an https address (plain http only to this machine, for tests)
};

// The end of an update check, with the text for the user.
struct UpdateOutcome {
    enum class Kind {
        Newer,    // a newer version of this program exists: `version`
        UpToDate, // the answer was read and holds nothing newer for this program
        Unusable, // no answer could be had or read: `problem`, `reason`
    };

    Kind kind = Kind::Unusable;
    QString version;                             // Newer: the highest newer version
    UpdateProblem problem = UpdateProblem::None; // Unusable: the kind of failure
    QString reason;                              // Unusable: one sentence that says what went wrong
    QString text;                                // the message for the user, translated

    static UpdateOutcome Newer(const QString& version);
    static UpdateOutcome UpToDate();
    static UpdateOutcome Unusable(UpdateProblem problem, const QString& reason);
};

// A version of the form d.dd.dd as numbers; nullopt for any other text (surrounding blanks
// are allowed).
struct UpdateVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
};
std::optional<UpdateVersion> ParseUpdateVersion(const QString& text);

// -1, 0 or 1 as a is older than, equal to or newer than b; nullopt when either is not a
// version of the form d.dd.dd.
std::optional<int> CompareVersions(const QString& a, const QString& b);

// Reads the server's answer for the product `productCode` running `currentVersion`.
// A UTF-8 byte-order mark is skipped, CR LF and CR count as line ends, blanks around a line
// are ignored and so are empty lines at the end. Lines pair up as a product code, then a
// version. A pair of another product that does not fit (a code or a version of another form,
// an empty line) and an unpaired last line are passed over; a pair with this product's code
// must be whole: without its version, with a version of another form, or with the code in a
// version's place (pairs shifted by a line), the answer is Unusable. So are an empty body, a
// web page and an answer without a single whole pair (never "up to date"). An answer without
// this product's code, or with no version newer than the current one, is UpToDate; otherwise
// the highest version listed for this product is the Newer one.
UpdateOutcome
ParseUpdateAnswer(const QByteArray& body,
                  const QString& productCode = QString::fromLatin1(kUpdateProductCode),
                  const QString& currentVersion = QString::fromLatin1(kUpdateProgramVersion));
