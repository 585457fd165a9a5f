/*
 * Saves in the background: enregistre() merges each demand into a pending one and wakes the
 * thread, boucle() writes it with the mutex released, then posts the result to signale(), which
 * emits the signals from the object's own thread. The mutex covers the pending demand, the
 * counters and the flags both sides use. A failed demand stays pending but is tried again only
 * when a new one arrives.
 */
#include "GardienTavrel.h"

#include <QDir>

namespace tavrel {

namespace {

// The kinds of notice told once per run: each failing Issue, and this one.
constexpr int AvisDeplace = -1;

} // namespace

GardienTavrel::GardienTavrel(QString chemin)
    : chemin_(std::move(chemin)), copie_(IdentiteCopie::nouvelle()) {}

GardienTavrel::~GardienTavrel() {
    {
        // The mutex is released before join(), or boucle() could not take it to finish. A new
        // demand still pending is tried before the thread ends; one that already failed is not.
        const std::lock_guard verrou(m_);
        arret_ = true;
    }
    demandes_.notify_all();
    if (fil_.joinable())
        fil_.join();
}

const Bilan& GardienTavrel::charge() {
    // The file is read at the first call only; later calls return the same Bilan, even if the file
    // has changed since.
    if (!depart_) {
        depart_ = lit(chemin_, attenteVerrou_, true);
        {
            const std::lock_guard verrou(m_);
            charges_ = depart_->records;
        }
        // Queued: whoever reads the file first, before connecting to the notices, still hears it.
        if (depart_->deplace && avisDonnes_.insert(AvisDeplace).second)
            QMetaObject::invokeMethod(
                this, [this, nom = *depart_->deplace] { emit avis(avisDeplace(chemin_, nom)); },
                Qt::QueuedConnection);
    }
    return *depart_;
}

std::uint64_t GardienTavrel::enregistre(const Demande& d) {
    std::uint64_t numero = 0;
    {
        const std::lock_guard verrou(m_);
        if (!fil_.joinable())
            fil_ = std::thread([this] { boucle(); });
        numero = ++demandees_;
        // Demands do not queue up one by one: those that arrive during a save are joined into one,
        // the older first, and written by a single save.
        enAttente_ = enAttente_ ? suivie(*enAttente_, d) : d;
        nouvelle_ = true;
    }
    demandes_.notify_one();
    return numero;
}

std::uint64_t GardienTavrel::prochainNumero() {
    const std::lock_guard verrou(m_);
    return demandees_ + 1;
}

bool GardienTavrel::attendFin(std::chrono::milliseconds attente) {
    std::unique_lock verrou(m_);
    // Waits for the last number given out, failed saves included. The mutex is released while
    // waiting, so boucle() can finish.
    return faites_.wait_for(verrou, attente,
                            [this] { return faitesJusqua_ == demandees_ && !enCours_; });
}

std::optional<Issue> GardienTavrel::attend(std::chrono::milliseconds attente) {
    if (!attendFin(attente))
        return std::nullopt;
    const std::lock_guard verrou(m_);
    return derniere_ ? derniere_ : Issue::Inchange;
}

std::optional<Records> GardienTavrel::relitRecords(std::chrono::milliseconds attente) {
    const auto limite = std::chrono::steady_clock::now() + attente;
    if (!attendFin(attente))
        return std::nullopt;
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    // One deadline covers both waits: with 500 ms and 200 spent on the pending saves, 300 remain
    // for the file's lock. Past the deadline the remainder is negative and is raised to 0.
    const Bilan bilan = lit(chemin_, std::max(reste, std::chrono::milliseconds(0)), false);
    if (bilan.issue != Issue::Inchange)
        return std::nullopt;
    return bilan.records;
}

void GardienTavrel::boucle() {
    std::unique_lock verrou(m_);
    for (;;) {
        // nouvelle_ keeps a failed demand from being retried in a tight loop: it stays in
        // enAttente_, yet the thread sleeps until enregistre() sets the flag again.
        demandes_.wait(verrou, [this] { return arret_ || (enAttente_ && nouvelle_); });
        if (!enAttente_ || !nouvelle_)
            return; // stopping, and nothing new to try
        const Demande d = std::move(*enAttente_);
        enAttente_.reset();
        nouvelle_ = false;
        enCours_ = true;
        // Read before the mutex is released, so it is the number of the last demand merged into d:
        // with 4, 5 and 6 merged, one save reports 6, and a 7 arriving meanwhile waits for the
        // next round.
        const std::uint64_t numero = demandees_;
        const auto attente = attenteVerrou_;
        verrou.unlock();
        const Bilan bilan = tavrel::enregistre(chemin_, d, charges_, copie_, attente);
        verrou.lock();
        enCours_ = false;
        // What failed is kept for the next save, in front of whatever came meanwhile.
        if (!reussie(bilan.issue))
            enAttente_ = enAttente_ ? suivie(d, *enAttente_) : d;
        // Posted before anyone waiting is woken: what they do next sees it.
        QMetaObject::invokeMethod(
            this, [this, numero, bilan] { signale(numero, bilan); }, Qt::QueuedConnection);
        faitesJusqua_ = numero;
        derniere_ = bilan.issue;
        faites_.notify_all();
    }
}

void GardienTavrel::signale(std::uint64_t numero, const Bilan& bilan) {
    emit enregistree(numero, bilan);
    if (bilan.deplace && avisDonnes_.insert(AvisDeplace).second)
        emit avis(avisDeplace(chemin_, *bilan.deplace));
    // insert() reports false for a kind already told, so a disk that stays full gives one notice,
    // not one per save; enregistree is still emitted for each.
    if (!reussie(bilan.issue) && avisDonnes_.insert(static_cast<int>(bilan.issue)).second)
        emit avis(avisDe(bilan.issue, chemin_, bilan.cible));
}

QString avisDe(Issue issue, const QString& chemin, const QString& cible) {
    const QString chemins = QDir::toNativeSeparators(chemin);
    // The promise rests on boucle(), which keeps a failed demand and merges it with the next.
    const QString garde = QStringLiteral(
        "Les records, les statistiques, les options et la partie en cours restent en mémoire : "
        "Tavrel les enregistrera au prochain changement qui pourra l'être.");
    switch (issue) {
    case Issue::Ecrit:
    case Issue::Inchange:
        return {};
    case Issue::VerrouOccupe:
        return QStringLiteral("Une autre copie de Tavrel est en train d'enregistrer dans %1 et "
                              "ne le libère pas.\n\n%2")
            .arg(chemins, garde);
    case Issue::VerrouEtranger:
        return QStringLiteral("%1 n'est pas le verrou de Tavrel (un dossier, ou autre chose "
                              "qu'un fichier) : rien ne peut être enregistré dans %2 tant qu'il "
                              "est là.\n\n%3")
            .arg(QDir::toNativeSeparators(chemin + QStringLiteral(".lock")), chemins, garde);
    case Issue::LienRefuse:
        return QStringLiteral("%1 est un lien vers %2, qui n'est pas un fichier ordinaire à "
                              "vous : Tavrel n'écrit pas à travers ce lien.\n\n%3")
            .arg(chemins, QDir::toNativeSeparators(cible), garde);
    case Issue::PasUnFichier:
        return QStringLiteral("%1 n'est pas un fichier (un dossier porte ce nom) : Tavrel ne "
                              "peut pas y enregistrer.\n\n%2")
            .arg(chemins, garde);
    case Issue::Impossible:
        break;
    }
    return QStringLiteral("Tavrel ne peut pas écrire dans %1 (disque plein, dossier en lecture "
                          "seule ou supprimé ?).\n\n%2")
        .arg(chemins, garde);
}

QString avisDeplace(const QString& chemin, const QString& nouveauNom) {
    return QStringLiteral("%1 était bien trop gros pour un fichier de records : il a été mis de "
                          "côté sous le nom %2, sans rien effacer, et un nouveau fichier "
                          "commence.")
        .arg(QDir::toNativeSeparators(chemin), QDir::toNativeSeparators(nouveauNom));
}

} // namespace tavrel
