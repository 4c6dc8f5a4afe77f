#include "ui/BundledFonts.h"

#include "ui/Fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace quorave {

namespace {

// The name the system knows a face by, or an empty string where it is
// missing. A Windows in another language lists a Japanese face by its
// English name.
QString installedName(const QStringList &families, const QStringList &names)
{
    for (const QString &name : names) {
        if (families.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

void loadFonts(const QString &folder, const QStringList &files)
{
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + file);
}

// The family a font file holds; empty where it did not load.
QString loadFamily(const QString &folder, const QString &file)
{
    const int id = QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + file);
    // A failed load gives the id -1, which has no families, so value(0) falls back to an empty
    // string.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

} // namespace

QStringList useInstalledFacesOrFontsIn(const QString &folder)
{
    const QStringList families = QFontDatabase::families();
    const QString pGothic = installedName(families, {fonts::pGothic(), QStringLiteral("MS PGothic")});
    const QString gothicE = installedName(families, {fonts::gothicE(), QStringLiteral("HGGothicE")});
    const QString arial = installedName(families, {fonts::arial()});

    if (pGothic.isEmpty())
        loadFonts(folder, {QStringLiteral("ipagp.ttf")});
    if (arial.isEmpty())
        loadFonts(folder, {QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("LiberationSans-Bold.ttf")});

    QStringList missing;
    auto use = [&missing](const QString &face, const QString &installed, const QString &standIn) {
        if (installed.isEmpty())
            missing << face;
        const QString &family = installed.isEmpty() ? standIn : installed;
        if (family.compare(face, Qt::CaseInsensitive) != 0)
            QFont::insertSubstitution(face, family);
    };
    use(fonts::pGothic(), pGothic, bundledfonts::gothic());
    use(fonts::gothicE(), gothicE, pGothic.isEmpty() ? bundledfonts::gothic() : pGothic);
    use(fonts::arial(), arial, bundledfonts::sans());
    return missing;
}

void usePageFonts(const QString &folder)
{
    const QString gothic = loadFamily(folder, QStringLiteral("quorave-gothic.ttf"));
    const QString sans = loadFamily(folder, QStringLiteral("quorave-sans.ttf"));
    loadFamily(folder, QStringLiteral("quorave-sans-bold.ttf"));
    if (!gothic.isEmpty()) {
        QFont::insertSubstitution(fonts::pGothic(), gothic);
        QFont::insertSubstitution(fonts::gothicE(), gothic);
    }
    if (!sans.isEmpty())
        QFont::insertSubstitution(fonts::arial(), sans);
}

} // namespace quorave
