# One line per extension module: tavrin_module(<name> <cpp folder> <package folder> [libraries])
tavrin_module(_pyrt runtime .)

if(TAVRIN_PROBES)
  tavrin_module(_bridgeprobe testing/_bridgeprobe _testing)
  tavrin_module(_bridgeprobe2 testing/_bridgeprobe2 _testing)
  tavrin_module(_coreprobe testing/_coreprobe _testing)
endif()
tavrin_module(layer_council analyzers/layer_council _engine/analyzers)
