/*
 * Maps an error number from the errnum set to the French sentence the error window shows.
 * RuntimeError uses it when no description is given, and the saved-game reader puts it in front of
 * its own line detail.
 */
#include "engine/records/RuntimeError.h"

namespace lettrix {

std::string describeError(int number) {
    switch (number) {
    case errnum::kInvalidCall:
        return "Appel de procédure ou argument incorrect.";
    case errnum::kOverflow:
        return "Dépassement de capacité.";
    case errnum::kOutOfMemory:
        return "Mémoire insuffisante.";
    case errnum::kSubscriptOutOfRange:
        return "L'indice n'appartient pas à la sélection.";
    case errnum::kTypeMismatch:
        return "Type incompatible.";
    case errnum::kBadFileName:
        return "Nom ou numéro de fichier incorrect.";
    case errnum::kFileNotFound:
        return "Fichier introuvable.";
    case errnum::kDeviceIo:
        return "Erreur d'entrée/sortie sur le périphérique.";
    case errnum::kDiskFull:
        return "Disque plein.";
    case errnum::kPastEndOfFile:
        return "L'entrée dépasse la fin de fichier.";
    case errnum::kPermissionDenied:
        return "Permission refusée.";
    case errnum::kPathFileAccess:
        return "Erreur d'accès au chemin ou au fichier.";
    case errnum::kPathNotFound:
        return "Chemin d'accès introuvable.";
    // Any other number gets this general sentence rather than an empty one.
    default:
        return "Erreur définie par l'application ou par l'objet.";
    }
}

} // namespace lettrix
