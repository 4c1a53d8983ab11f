# Replaces a portable Melodeck with a verified release archive. The program stages this script
# as install.ps1 beside the archive in a folder of its own under the user's temporary folder,
# starts it hidden and ends; the script waits for it, unpacks the archive over the program's
# folder and removes the staging folder.
param(
    [Parameter(Mandatory = $true)][string]$Archive,
    [Parameter(Mandatory = $true)][string]$Destination,
    [Parameter(Mandatory = $true)][int]$AppProcessId
)

$ErrorActionPreference = 'Stop'
$staging = Split-Path -Parent $MyInvocation.MyCommand.Path

try {
    # The program ends once the updater asks it to; its files are in use until then.
    $program = Get-Process -Id $AppProcessId -ErrorAction SilentlyContinue
    if ($program) {
        if (-not $program.WaitForExit(120000)) {
            throw "Melodeck (process $AppProcessId) did not end"
        }
    }
    Expand-Archive -LiteralPath $Archive -DestinationPath $Destination -Force
}
finally {
    # A process cannot remove the folder it stands in.
    Set-Location -LiteralPath $env:TEMP
    Remove-Item -LiteralPath $staging -Recurse -Force -ErrorAction SilentlyContinue
}
