#include "shell/Artwork.h"

namespace zelvo::shell {

namespace {

QString Resource(const char* file)
{
    return QStringLiteral(":/artwork/") + QLatin1String(file);
}

}  // namespace

QPixmap ZelvoLogo()
{
    return QPixmap(Resource(kLogoFile));
}

QPixmap AccreditationMark()
{
    return QPixmap(Resource(kMarkFile));
}

QIcon WindowIcon()
{
    return QIcon(Resource(kIconFile));
}

}  // namespace zelvo::shell
