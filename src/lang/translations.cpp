// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>

#include "data_folders.h"

namespace {

// The primary language is the low ten bits of a language id.
constexpr int kPrimaryMask = 0x3ff;
constexpr int kPrimaryGerman = 0x07;
constexpr int kPrimaryEnglish = 0x09;
constexpr int kPrimaryFrench = 0x0c;

// The area whose texts are the lower layers' messages (see scripts/translations.py).
constexpr const char* kMessagesArea = "lumetra_messages_";

std::atomic<int> englishMessagesScopes{0};

// The messages' translations, silent while an EnglishMessagesScope lives: an empty answer
// makes Qt give the English source.
class MessagesTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (englishMessagesScopes.load(std::memory_order_relaxed) > 0)
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

} // namespace

EnglishMessagesScope::EnglishMessagesScope() {
    englishMessagesScopes.fetch_add(1, std::memory_order_relaxed);
}

EnglishMessagesScope::~EnglishMessagesScope() {
    englishMessagesScopes.fetch_sub(1, std::memory_order_relaxed);
}

QString TranslationCodeForLanguage(int languageId) {
    switch (languageId & kPrimaryMask) {
    case kPrimaryGerman:
        return QStringLiteral("de");
    case kPrimaryFrench:
        return QStringLiteral("fr");
    case kPrimaryEnglish:
        return QStringLiteral("en");
    default:
        return {};
    }
}

QStringList DefaultTranslationFolders(const QString& exeDir) {
    QStringList folders;
    if (!exeDir.isEmpty())
        folders << QDir::cleanPath(exeDir + QStringLiteral("/../share/pc-lumetra/translations"));
    folders << SystemDataFolders(QStringLiteral("pc-lumetra/translations"));
    if (!exeDir.isEmpty())
        folders << QDir::cleanPath(exeDir + QStringLiteral("/translations"));
    folders.removeDuplicates();
    return folders;
}

QStringList DefaultTranslationFolders() {
    return DefaultTranslationFolders(
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

CTranslations::CTranslations(QStringList folders) : folders_(std::move(folders)) {}

CTranslations::~CTranslations() {
    RemoveAll();
}

void CTranslations::RemoveAll() {
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
    code_.clear();
}

bool CTranslations::Use(const QString& code) {
    const bool found = Install(code);
    // Installing and removing translators posts every window a LanguageChange; delivered
    // here, so that when this returns every widget has set its texts again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return found;
}

bool CTranslations::Install(const QString& code) {
    RemoveAll();
    if (code.isEmpty() || code == QLatin1String("en"))
        return true;
    // The program's own files: every area's file of the first folder that has any, so that a
    // build folder's files and an installed package's never mix.
    const QString pattern = QStringLiteral("lumetra_*_%1.qm").arg(code);
    QList<std::shared_ptr<QTranslator>> own;
    for (const QString& folder : folders_) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QDir dir(folder);
        const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            auto translator = name.startsWith(QLatin1String(kMessagesArea))
                                  ? std::make_shared<MessagesTranslator>()
                                  : std::make_shared<QTranslator>();
            if (translator->load(dir.absoluteFilePath(name)))
                own << translator;
        }
        if (!own.isEmpty())
            break;
    }
    if (own.isEmpty())
        return false;
    // Qt's own texts (Yes, No, Cancel of its boxes), when the system has them.
    auto qtBase = std::make_shared<QTranslator>();
    if (qtBase->load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        own.prepend(qtBase);
    for (const auto& translator : own) {
        QCoreApplication::installTranslator(translator.get());
        installed_ << translator;
    }
    code_ = code;
    return true;
}

QStringList CTranslations::LoadedFiles() const {
    QStringList files;
    for (const auto& translator : installed_)
        files << translator->filePath();
    return files;
}
