#include "shell/Artwork.h"

#include <QImageReader>

namespace zelvo::shell {

namespace {

// Read as the PNG it is: a reader left to find the format itself first asks every image format
// plugin whether it can, loading each one.
QPixmap Load(const char* file)
{
    QImageReader reader(QStringLiteral(":/artwork/") + QLatin1String(file), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap ZelvoLogo()
{
    return Load(kLogoFile);
}

QPixmap AccreditationMark()
{
    return Load(kMarkFile);
}

QIcon WindowIcon()
{
    return QIcon(Load(kIconFile));
}

}  // namespace zelvo::shell
