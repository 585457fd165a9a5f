// Runs the fuzz entry point once over each file of the given files and folders, so that the
// seed corpus is replayed by any compiler's build, without libFuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille);

namespace {

QStringList fichiersDe(const QString& chemin) {
    const QFileInfo info(chemin);
    if (!info.isDir())
        return {chemin};
    QStringList fichiers;
    const QDir dossier(chemin);
    for (const QString& nom : dossier.entryList(QDir::Files, QDir::Name))
        fichiers << dossier.filePath(nom);
    return fichiers;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus file or folder>...\n", argv[0]);
        return 2;
    }
    int joues = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& chemin : fichiersDe(QString::fromLocal8Bit(argv[i]))) {
            QFile f(chemin);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(chemin));
                return 1;
            }
            const QByteArray octets = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.constData()),
                                   static_cast<std::size_t>(octets.size()));
            std::printf("%s\n", qPrintable(chemin));
            ++joues;
        }
    }
    // An empty corpus would make the replay pass without testing anything.
    if (joues == 0) {
        std::fprintf(stderr, "no corpus file found\n");
        return 1;
    }
    std::printf("%d corpus files replayed\n", joues);
    return 0;
}
